// The number ladder and the colour parsers of the screens.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "framework/CustomTools.h"

namespace {

using engine::Color;

// Each test feeds fixed inputs to the static functions of CustomTools and compares the exact text
// or colour that comes back. The number tests pin rounding, grouping and the suffix steps, once in
// the current locale and once in a decimal-comma one. The colour tests hold the two parsers to
// each other and to white as the fallback.
TEST(NumberLadder, AmountsAreShortenedWithTheirSuffix) {
    const struct {
        double value;
        const char* shown;
    } rows[] = {
        {0.0, "0"},
        {999.0, "999"},
        {999.6, "1,000"},
        {2.5, "3"},  // halves round away from zero
        {-5000.0, "-5,000"},
        {-0.2, "0"},
        {1000.0, "1.00K"},
        {12345.0, "12.35K"},
        {1e6, "1,000.00K"},
        {5e8, "500,000.00K"},
        {999999999.0, "1,000,000.00K"},
        {1e9, "1,000.00M"},
        {123456789012.0, "123,456.79M"},
        {1e12, "1,000.00B"},
        {1e15, "1,000.00T"},
        {1e18, "1,000.00Q"},
        {1e21, "1,000.00E"},
        {3.5e24, "3,500,000.00E"},
    };
    // The step is picked from the value before rounding: 999.6 stays below the K step and rounds
    // to 1,000, and 999999999 is still K, so 999999.999 prints as 1,000,000.00K.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(CustomTools::FromatString(row.value), row.shown);
    }
}

TEST(NumberLadder, SeparatorsDoNotFollowTheLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "fr_FR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(CustomTools::FromatString(1234567.0), "1,234.57K");
    EXPECT_EQ(CustomTools::FromatString(1234.0), "1.23K");
    // The checks above are EXPECT, so a failed one still reaches this restore of the process-wide
    // locale.
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(Colours, HtmlColourTextOrWhite) {
    const Color pink = CustomTools::GetColor("#FF00DB");
    EXPECT_FLOAT_EQ(pink.r, 1.0f);
    EXPECT_FLOAT_EQ(pink.g, 0.0f);
    // DB is 13 * 16 + 11 = 219.
    EXPECT_FLOAT_EQ(pink.b, 219.0f / 255.0f);
    EXPECT_FLOAT_EQ(pink.a, 1.0f);
    EXPECT_EQ(CustomTools::GetColor("no colour"), Color::White());
    EXPECT_EQ(CustomTools::GetColor(""), Color::White());
}

TEST(Colours, HexColourByBytes) {
    EXPECT_EQ(CustomTools::HexToColor("#FF00DB"), CustomTools::GetColor("#FF00DB"));
    EXPECT_EQ(CustomTools::HexToColor("#000000"), Color::Black());

    engine::LogCapture capture;
    // Five digits are refused here, and a non-hex letter below; together they must log two
    // warnings.
    EXPECT_EQ(CustomTools::HexToColor("#FF00D"), Color::White());
    EXPECT_EQ(CustomTools::HexToColor("#GG00DB"), Color::White());
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
}

}  // namespace

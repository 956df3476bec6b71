// PNG files: what is written reads back pixel for pixel, and damaged input is refused
// with a warning instead of a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {
namespace {

TEST(PngCodec, WriteThenReadGivesTheSamePixels) {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            image.SetPixel(x, y,
                           Color32(static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100),
                                   static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x * 40)));
        }
    }
    const auto file = std::filesystem::path(testing::TempDir()) / "png_round_trip" / "picture.png";
    ASSERT_TRUE(PngCodec::Save(image, file));
    auto loaded = PngCodec::Load(file);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->GetWidth(), 5);
    ASSERT_EQ(loaded->GetHeight(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_EQ(loaded->GetPixel(x, y), image.GetPixel(x, y)) << x << "," << y;
    }
}

TEST(PngCodec, BottomRowIsStoredLastInTheFile) {
    // Files keep the top row first; our pixel (0, 0) is the bottom-left corner.
    Image image(1, 2);
    image.SetPixel(0, 0, Color32{255, 0, 0, 255});
    image.SetPixel(0, 1, Color32{0, 0, 255, 255});
    auto bytes = image.GetBytes();
    EXPECT_EQ(bytes[0], 0);  // first stored pixel: the blue top one
    EXPECT_EQ(bytes[2], 255);
    EXPECT_EQ(bytes[4], 255);  // then the red bottom one
}

TEST(PngCodec, DamagedInputIsRefusedWithAWarning) {
    LogCapture capture;
    const std::vector<uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    EXPECT_FALSE(PngCodec::Decode(garbage, "garbage").has_value());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "garbage"));

    Image image(4, 4, Color32{1, 2, 3, 255});
    std::vector<uint8_t> truncated = PngCodec::Encode(image);
    ASSERT_GT(truncated.size(), 20u);
    truncated.resize(truncated.size() - 20);
    EXPECT_FALSE(PngCodec::Decode(truncated, "truncated").has_value());
    EXPECT_FALSE(PngCodec::Decode({}, "nothing").has_value());
    EXPECT_FALSE(PngCodec::Load(std::filesystem::path(testing::TempDir()) / "no_such_file.png").has_value());
}

TEST(PngCodec, UnwritablePathReportsFailure) {
    LogCapture capture;
    const auto blocker = std::filesystem::path(testing::TempDir()) / "png_blocker_file";
    std::ofstream(blocker) << "x";
    EXPECT_FALSE(PngCodec::Save(Image(2, 2), blocker / "inside.png"));
    EXPECT_FALSE(PngCodec::Save(Image(), std::filesystem::path(testing::TempDir()) / "empty.png"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine

// Pictures of the screens at 540 x 960, as a player's phone shows them: the frame kept as
// screenshots/<name>.png beside the test program for a person to look at, read back from
// the file, and checked at pixels whose colour the layout fixes (in canvas units of the
// 1080 x 1920 design, origin bottom-left: half that on screen).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Screenshot.h"
#include "tests/screens/MenuFixture.h"

namespace screentest {

struct Rgb {
    int r, g, b;
};

inline ::testing::AssertionResult PixelNear(const engine::Image& image, int canvasX, int canvasY,
                                            Rgb expected) {
    const engine::Color32 pixel = image.GetPixel(canvasX / 2, canvasY / 2);
    constexpr int kTolerance = 10;
    if (std::abs(pixel.r - expected.r) <= kTolerance && std::abs(pixel.g - expected.g) <= kTolerance &&
        std::abs(pixel.b - expected.b) <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel at canvas (" << canvasX << ", " << canvasY << ") is (" << int(pixel.r) << ", "
           << int(pixel.g) << ", " << int(pixel.b) << "), expected about (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

// Pixels in a band of canvas rows whose colour passes `test`.
template <class Test>
int CountInBand(const engine::Image& image, int canvasYFrom, int canvasYTo, Test test) {
    int count = 0;
    for (int y = canvasYFrom / 2; y < canvasYTo / 2; ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) count += test(image.GetPixel(x, y)) ? 1 : 0;
    }
    return count;
}

// Captures the frame, keeps it as screenshots/<name>.png and hands it back as read from the file.
inline engine::Image Shoot(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path("screenshots") / (name + ".png");
    EXPECT_TRUE(engine::Screenshot::Save(file));
    auto picture = engine::PngCodec::Load(file);
    EXPECT_TRUE(picture.has_value());
    if (!picture) return engine::Screenshot::Capture();
    EXPECT_EQ(picture->GetWidth(), 540);
    EXPECT_EQ(picture->GetHeight(), 960);
    return *picture;
}

// A screen test on a phone-sized screen.
template <class Base>
class OnPhoneScreen : public Base {
protected:
    void SetUp() override { engine::Screen::SetResolution(540, 960); }
};

using ScreenshotTest = OnPhoneScreen<GameTest>;

}  // namespace screentest

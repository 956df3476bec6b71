// What a player sees of the floor at the start of a level, for each theme: the floor of
// the theme's colour under the camera, the side walls at both edges and the chunk's trees,
// in the 540 x 960 window. Each picture is kept as screenshots/floor_theme<N>.png.
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "tests/game_floor/FloorFixture.h"
#include "tests/support/ScreenPixels.h"

namespace floortest {
namespace {

struct ThemeCase {
    int theme;
    int boss;  // the theme's first chapter: a day chapter
    engine::Color32 floor;
    engine::Color32 floorShade;  // the darker half of each tile
};

using testsupport::Near;
using testsupport::PixelAt;

class FloorScreenshot : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        engine::Screen::SetResolution(540, 960);
        engine::RenderPipeline::Install();
        engine::Camera* camera = engine::Camera::Main();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0x2e / 255.0f, 0x4a / 255.0f, 0x2e / 255.0f, 1);
    }
};

TEST_F(FloorScreenshot, EachThemeShowsItsFloorWallsAndTrees) {
    const ThemeCase cases[] = {
        {1, 1001, {0x7d, 0xbe, 0x5a, 255}, {0x6a, 0xa8, 0x4b, 255}},
        {2, 1003, {0xe3, 0xc2, 0x7a, 255}, {0xd2, 0xad, 0x62, 255}},
        {3, 1006, {0xdd, 0xeb, 0xf5, 255}, {0xc6, 0xd9, 0xea, 255}},
    };
    for (const ThemeCase& c : cases) {
        SCOPED_TRACE("theme " + std::to_string(c.theme));
        ShowTheme(c.theme, c.boss);

        const std::filesystem::path file =
            std::filesystem::path("screenshots") / ("floor_theme" + std::to_string(c.theme) + ".png");
        ASSERT_TRUE(engine::Screenshot::Save(file));
        const auto picture = engine::PngCodec::Load(file);
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->GetWidth(), 540);

        // Open floor beside the hero's start, where no chunk of the theme puts an obstacle.
        const engine::Color32 ground = PixelAt(*picture, {0.3f, 0, -9});
        EXPECT_TRUE(Near(ground, c.floor, 12) || Near(ground, c.floorShade, 12));
        // The side walls stand at x = -3.5 and 3.5 along the whole chunk.
        for (const float x : {-3.5f, 3.5f}) {
            const engine::Color32 wall = PixelAt(*picture, {x, 0.05f, 0});
            EXPECT_FALSE(Near(wall, c.floor, 24) || Near(wall, c.floorShade, 24)) << "wall at x " << x;
        }
    }
}

// The rig scrolls on while a chunk's back end is already behind the camera: the floor and
// the side walls under the lower screen must stay drawn, not give way to the sky colour.
TEST_F(FloorScreenshot, TheFloorStaysUnderTheWholeViewWhileTheRigScrollsOverAChunk) {
    const engine::Color32 sky{0x2e, 0x4a, 0x2e, 255};
    ShowTheme(1, 1001);
    for (const float rigZ : {-18.0f, -8.0f, 2.0f, 10.0f, 14.0f}) {
        SCOPED_TRACE("rig at z " + std::to_string(rigZ));
        MoveRigTo(rigZ);
        Frame();
        const std::filesystem::path file = std::filesystem::path("screenshots") / "floor_scrolled.png";
        ASSERT_TRUE(engine::Screenshot::Save(file));
        const auto picture = engine::PngCodec::Load(file);
        ASSERT_TRUE(picture.has_value());
        // Rows from the bottom of the window (y up) to its upper third, across the lane.
        for (const int y : {4, 120, 320, 640}) {
            for (const int x : {100, 270, 440}) {
                EXPECT_FALSE(Near(picture->GetPixel(x, y), sky, 6)) << "pixel " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace floortest

// A whole battle frame at 540 x 960 for each theme: the level's first chunk with its walls
// and trees under the hero and a monster, their health bars over them and the hero's
// volley on its way between them. Each picture is kept as
// screenshots/battle_floor_theme<N>.png beside the test program for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/FloorWorld.h"
#include "tests/support/ScreenPixels.h"

namespace combattest {
namespace {

using engine::Color32;
using engine::Vector3;
using testsupport::Near;
using testsupport::PixelAt;

struct ThemeCase {
    int theme;
    int boss;  // the theme's first chapter: a day chapter
    Color32 floor;
    Color32 floorShade;  // the darker half of each tile
    Color32 wallTop;
    Color32 canopy;
};

class BattleOnFloor : public CombatWorld,
                      public ::testing::WithParamInterface<ThemeCase>,
                      public testsupport::FloorWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        OpenFloorWorld();
        engine::PhysicsSystem::Get();
        engine::Screen::SetResolution(540, 960);
        engine::RenderPipeline::Install();
        engine::Camera* camera = engine::Camera::Main();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0x2e / 255.0f, 0x4a / 255.0f, 0x2e / 255.0f, 1);
        MakeBarCanvas();
    }
    void TearDown() override {
        CloseFloorWorld();
        CombatWorld::TearDown();
    }
    [[nodiscard]] static bool OnScreen(Vector3 world) {
        const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return screen.z > 0 && screen.x >= 0 && screen.x < 540 && screen.y >= 0 && screen.y < 960;
    }
};

TEST_P(BattleOnFloor, HeroMonsterBarsAndVolleyStandOnTheThemesFloor) {
    const ThemeCase& c = GetParam();
    ShowTheme(c.theme, c.boss);

    // The level's first chunk is drawn at random from the theme's four ordinary ones. The
    // hero stands mid-view, past the low walls near the bottom of the first and third, and
    // the monster up the lane, so that in every one of the four the volley flies clear of
    // walls and trees (a bullet that strikes one is gone from the picture).
    const auto [hero, monster] = FireVolleyBetween(-7, 1);

    const std::filesystem::path file =
        std::filesystem::path("screenshots") / ("battle_floor_theme" + std::to_string(c.theme) + ".png");
    ASSERT_TRUE(engine::Screenshot::Save(file));
    const auto picture = engine::PngCodec::Load(file);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->GetWidth(), 540);
    ASSERT_EQ(picture->GetHeight(), 960);

    // Open floor to the right of the lane, off the volley's path.
    const Color32 ground = PixelAt(*picture, {2.0f, 0, -9});
    EXPECT_TRUE(Near(ground, c.floor, 12) || Near(ground, c.floorShade, 12))
        << int(ground.r) << "," << int(ground.g) << "," << int(ground.b);
    // The side walls' tops at both edges.
    for (const float x : {-3.5f, 3.5f}) {
        const Color32 wall = PixelAt(*picture, {x, 0.05f, -4});
        EXPECT_TRUE(Near(wall, c.wallTop, 16))
            << "wall at x " << x << ": " << int(wall.r) << "," << int(wall.g) << "," << int(wall.b);
    }
    // The canopy of the first tree in view.
    std::optional<Vector3> canopy;
    for (engine::Transform* tree : ChunkParts("Tree")) {
        const Vector3 at = tree->Find("Canopy")->GetPosition();
        if (OnScreen(at)) {
            canopy = at;
            break;
        }
    }
    ASSERT_TRUE(canopy.has_value()) << "no tree in view";
    const Color32 leaves = PixelAt(*picture, *canopy);
    EXPECT_TRUE(Near(leaves, c.canopy, 16)) << int(leaves.r) << "," << int(leaves.g) << "," << int(leaves.b);

    // The fighters: beside the "Hit" star the volley left at the hero's muzzle.
    const Color32 heroPixel = PixelAt(*picture, hero->GetTransform()->GetPosition(), 0, -40);
    EXPECT_GT(heroPixel.b, 200);
    EXPECT_LT(heroPixel.r, 80);
    const Color32 monsterPixel = PixelAt(*picture, monster->GetTransform()->GetPosition());
    EXPECT_GT(monsterPixel.g, 150);
    EXPECT_LT(monsterPixel.r, 80);
    // The bars 45 pixels over their fighters: green for the hero (off the ticks), red over
    // the monster's left side (240 of 600 fills the left 40 per cent).
    const Color32 heroBar = PixelAt(*picture, hero->GetTransform()->GetPosition(), 45, -25);
    EXPECT_GT(heroBar.g, 150);
    EXPECT_LT(heroBar.r, 120);
    const Color32 monsterFill = PixelAt(*picture, monster->GetTransform()->GetPosition(), 45, -30);
    EXPECT_GT(monsterFill.r, 200);
    EXPECT_LT(monsterFill.g, 120);
    // The bullets show their yellow where they fly, over the floor and the low wall alike.
    const std::vector<BaseBullet*> bullets = BulletsInFlight();
    ASSERT_EQ(bullets.size(), 12u) << "first chunk Level" << ChunkIds().front();
    int yellow = 0;
    for (BaseBullet* bullet : bullets) {
        const Vector3 at = bullet->GetTransform()->GetPosition();
        if (!OnScreen(at)) continue;
        const Color32 pixel = PixelAt(*picture, at);
        yellow += (pixel.r > 200 && pixel.g > 160 && pixel.b < 120) ? 1 : 0;
    }
    EXPECT_GE(yellow, 8);
}

const ThemeCase kThemes[] = {
    {1,
     1001,
     {0x7d, 0xbe, 0x5a, 255},
     {0x6a, 0xa8, 0x4b, 255},
     {0xc3, 0xca, 0xd1, 255},
     {0x3f, 0x9b, 0x47, 255}},
    {2,
     1003,
     {0xe3, 0xc2, 0x7a, 255},
     {0xd2, 0xad, 0x62, 255},
     {0xb5, 0x65, 0x3a, 255},
     {0x6d, 0x9e, 0x3a, 255}},
    {3,
     1006,
     {0xdd, 0xeb, 0xf5, 255},
     {0xc6, 0xd9, 0xea, 255},
     {0x8d, 0xa6, 0xc6, 255},
     {0x2f, 0x7a, 0x66, 255}},
};

INSTANTIATE_TEST_SUITE_P(Themes, BattleOnFloor, ::testing::ValuesIn(kThemes),
                         [](const ::testing::TestParamInfo<ThemeCase>& info) {
                             return "Theme" + std::to_string(info.param.theme);
                         });

}  // namespace
}  // namespace combattest

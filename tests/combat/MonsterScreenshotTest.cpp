// Several monster kinds and a boss at once on the theme's floor at 540 x 960, with their
// bars, a dasher winding up over its marker, and a barrel. The picture is kept as
// screenshots/monsters_theme<N>.png beside the test program for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "combat/SkillBehavior.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "tests/combat/MonsterFixture.h"
#include "tests/support/FloorWorld.h"
#include "tests/support/ScreenPixels.h"

namespace monstertest {
namespace {

using engine::Color32;
using engine::Vector3;
using testsupport::PixelAt;

struct LookCase {
    int theme;
    int boss;
    const char* tier;  // "1" theme 1, "2", "3": the role ids' hundreds
};

class MonsterPicture : public MonsterWorld,
                       public ::testing::WithParamInterface<LookCase>,
                       public testsupport::FloorWorld {
protected:
    void SetUp() override {
        InstallCombat();
        InstallScreens();
        OpenFloorWorld();
        Populate(false);
        engine::Screen::SetResolution(540, 960);
        engine::RenderPipeline::Install();
        engine::Camera* camera = engine::Camera::Main();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color(0x2e / 255.0f, 0x4a / 255.0f, 0x2e / 255.0f, 1);
    }
    void TearDown() override {
        CloseFloorWorld();
        MonsterWorld::TearDown();
    }
    // Spawned and frozen where it stands, so the picture shows the kinds where they were put.
    OrdinaryMonster* Stand(const std::string& kind, Vector3 at) {
        OrdinaryMonster* monster = Spawn(std::string(GetParam().tier) + kind, at);
        monster->GetComponent<engine::BehaviourTreeComponent>()->SetEnabled(false);
        return monster;
    }
};

TEST_P(MonsterPicture, SeveralKindsStandOnTheFloorWithTheirBars) {
    ShowTheme(GetParam().theme, GetParam().boss);
    hero->GetTransform()->SetPosition(Vector3{0, 0, -9.5f});
    OrdinaryMonster* walker = Stand("01", Vector3{-2.4f, 0, -5.5f});
    OrdinaryMonster* lobber = Stand("02", Vector3{2.4f, 0, -5.5f});
    OrdinaryMonster* keeper = Stand("03", Vector3{-2.4f, 0, -2.7f});
    OrdinaryMonster* dasher = Stand("04", Vector3{0.0f, 0, -4.2f});
    OrdinaryMonster* blinker = Stand("05", Vector3{2.4f, 0, -2.7f});
    OrdinaryMonster* swarmling = Stand("06", Vector3{1.0f, 0, -7.6f});
    OrdinaryMonster* boss = Spawn(std::to_string(GetParam().boss), Vector3{0, 0, -0.6f});
    boss->GetComponent<engine::BehaviourTreeComponent>()->SetEnabled(false);
    engine::GameObject* barrel =
        PoolManager::Instance()->GetPool("Prefabs/Obstacle/Barrel", Vector3{-2.4f, 0, -8.4f});
    for (OrdinaryMonster* hurt : {walker, keeper, blinker, boss}) {
        hurt->RoleInfo->RoleAttributes->Hp = hurt->RoleInfo->RoleAttributes->MaxHp / 2;
        hurt->InitItemBlood();
    }
    Seconds(1.6f);  // the boss's entrance is over
    SkillBehavior charge("101", dasher, hero.Get(), [] {});
    charge.Apply();
    Seconds(1.0f / 3.0f);  // the dasher winds up over its marker

    const std::filesystem::path file =
        std::filesystem::path("screenshots") / ("monsters_theme" + std::to_string(GetParam().theme) + ".png");
    ASSERT_TRUE(engine::Screenshot::Save(file));
    const auto picture = engine::PngCodec::Load(file);
    ASSERT_TRUE(picture.has_value());

    struct Look {
        OrdinaryMonster* monster;
        Color32 fill;
    };
    // Each kind in its own colour (the fill of its art): enough of it around its screen point,
    // past the glyph and outline.
    for (const Look& look : {Look{walker, {0x27, 0xAE, 0x60, 255}}, Look{lobber, {0xF2, 0x99, 0x4A, 255}},
                             Look{keeper, {0x9B, 0x51, 0xE0, 255}}, Look{blinker, {0x56, 0xCC, 0xF2, 255}},
                             Look{swarmling, {0xF2, 0xC9, 0x4C, 255}}}) {
        int matching = 0;
        for (int dy = -30; dy <= 30; dy += 6)
            for (int dx = -30; dx <= 30; dx += 6)
                matching +=
                    testsupport::Near(PixelAt(*picture, look.monster->GetTransform()->GetPosition(), dy, dx),
                                      look.fill, 30)
                        ? 1
                        : 0;
        EXPECT_GE(matching, 12) << look.monster->GetGameObject()->GetName();
    }
    EXPECT_TRUE(barrel->IsActiveSelf());
    EXPECT_NE(charge.Markers()._rectangleObject.Get(), nullptr);
    for (OrdinaryMonster* monster : {walker, lobber, keeper, dasher, blinker, swarmling, boss})
        EXPECT_NE(monster->GetItemBlood(), nullptr);
    // The boss has landed in view, in its own colour.
    int bossMatching = 0;
    const Color32 bossFill = GetParam().boss == 1001   ? Color32{0x8E, 0x44, 0xAD, 255}
                             : GetParam().boss == 1004 ? Color32{0x16, 0xA0, 0x85, 255}
                                                       : Color32{0xE7, 0x4C, 0x3C, 255};
    for (int dy = -40; dy <= 40; dy += 8)
        for (int dx = -40; dx <= 40; dx += 8)
            bossMatching += testsupport::Near(PixelAt(*picture, boss->GetTransform()->GetPosition(), dy, dx),
                                              bossFill, 30);
    EXPECT_GE(bossMatching, 12);
}

INSTANTIATE_TEST_SUITE_P(Themes, MonsterPicture,
                         ::testing::Values(LookCase{1, 1001, "1"}, LookCase{2, 1004, "2"},
                                           LookCase{3, 1008, "3"}));

}  // namespace
}  // namespace monstertest

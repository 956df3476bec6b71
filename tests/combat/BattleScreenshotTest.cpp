// A picture of a small battle at 540 x 960: the hero and a monster with their health bars
// over them and the hero's volley on its way, checked at the pixels the layout fixes and
// written to screenshots/ beside the test program for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "screens/UIItemBlood.h"
#include "tests/combat/CombatFixture.h"
#include "tests/support/ScreenPixels.h"

namespace combattest {
namespace {

using engine::Color32;
using engine::GameObject;
using engine::Vector3;
using testsupport::PixelAt;

class BattlePicture : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        engine::Screen::SetResolution(540, 960);
        engine::RenderPipeline::Install();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->GetTransform()->SetPosition(Vector3{0, 14, -14});
        camera->GetTransform()->SetEulerAngles(Vector3{50, 0, 0});
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->fieldOfView = 40;
        lens->clearFlags = engine::CameraClearFlags::SolidColor;
        lens->backgroundColor = engine::Color{0.18f, 0.29f, 0.18f, 1.0f};
        MakeBarCanvas();
    }
};

TEST_F(BattlePicture, BothFightersShowTheirBarsAndTheVolleyIsInFlight) {
    const auto [hero, monster] = FireVolleyBetween(-6, 6);

    const std::filesystem::path file = std::filesystem::path("screenshots") / "battle_volley.png";
    ASSERT_TRUE(engine::Screenshot::Save(file));
    const engine::Image picture = engine::Screenshot::Capture();

    // Beside the "Hit" star the volley left at the hero's muzzle.
    const Color32 heroPixel = PixelAt(picture, hero->GetTransform()->GetPosition(), 0, -40);
    EXPECT_GT(heroPixel.b, 200);
    const Color32 monsterPixel = PixelAt(picture, monster->GetTransform()->GetPosition());
    EXPECT_GT(monsterPixel.g, 150);
    EXPECT_LT(monsterPixel.r, 80);
    // The bars sit 90 canvas units (45 pixels) over their fighters: green for the hero,
    // red over the monster's left side (240 of 600 fills the left 40 per cent).
    const Color32 heroBar = PixelAt(picture, hero->GetTransform()->GetPosition(), 45, -25);  // off the ticks
    EXPECT_GT(heroBar.g, 150);
    EXPECT_LT(heroBar.r, 120);
    const Vector3 monsterAt =
        engine::Camera::Main()->WorldToScreenPoint(monster->GetTransform()->GetPosition());
    const Color32 monsterFill =
        picture.GetPixel(static_cast<int>(monsterAt.x) - 30, static_cast<int>(monsterAt.y) + 45);
    EXPECT_GT(monsterFill.r, 200);
    EXPECT_LT(monsterFill.g, 120);
    // The bullets show their yellow where they fly (a few overlap a neighbour's outline).
    const std::vector<BaseBullet*> bullets = BulletsInFlight();
    ASSERT_EQ(bullets.size(), 12u);
    int yellow = 0;
    for (BaseBullet* bullet : bullets) {
        const Color32 c = PixelAt(picture, bullet->GetTransform()->GetPosition());
        yellow += (c.r > 200 && c.g > 160 && c.b < 120) ? 1 : 0;
    }
    EXPECT_GE(yellow, 8);
}

}  // namespace
}  // namespace combattest

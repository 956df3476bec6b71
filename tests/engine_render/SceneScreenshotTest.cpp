// A small battle scene seen through the main camera, captured headless as the runner
// does: the ground, the hero's sprite, a monster and a bullet as shapes, a world text
// and a screen overlay. The PNG is left in the build folder for a look; the test checks
// colours where the camera says each thing lands.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/Font.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine_render/RenderFixture.h"

namespace engine::testing {
namespace {

constexpr Color32 kSky{51, 102, 204, 255};
constexpr Color32 kGround{46, 125, 50, 255};
constexpr Color32 kHeroFill{0x2F, 0x80, 0xED, 255};
constexpr Color32 kMonster{229, 57, 53, 255};

class SceneScreenshot : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SetScreenSize(540, 960);
        Sprite::ClearCache();
        camera = MakeMainCamera();

        ShapeRenderer* ground = MakeRenderer<ShapeRenderer>("ground", Vector3(0, 0, 10));
        ground->GetTransform()->SetEulerAngles(Vector3(90, 0, 0));  // local XY onto the floor
        ground->shape = ShapeKind::Box;
        ground->size = Vector2(12, 60);
        ground->color = Color(Color32{46, 125, 50, 255});
        ground->facing = RendererFacing::Plane;
        ground->sortingOrder = -1;

        hero = MakeRenderer<SpriteRenderer>("hero", Vector3(0, 0.5f, 0));
        hero->sprite = ResourcePath{"Textures/game/hero"};

        monster = MakeRenderer<ShapeRenderer>("monster", Vector3(2.5f, 0.75f, 6));
        monster->size = Vector2(1.5f, 1.5f);
        monster->color = Color(Color32{229, 57, 53, 255});
        monster->outlineColor = Color::White();
        monster->outlineWidth = 0.08f;

        ShapeRenderer* bullet = MakeRenderer<ShapeRenderer>("bullet", Vector3(-1.5f, 0.5f, 3));
        bullet->shape = ShapeKind::Capsule;
        bullet->size = Vector2(0.25f, 0.7f);
        bullet->color = Color(1, 0.85f, 0.2f, 1);

        label = MakeRenderer<TextRenderer>("label", Vector3(0, 3, 12));
        label->text = "Boss!";
        label->fontSize = 1.2f;
        label->color = Color::White();

        overlay = RenderPipeline::AddScreenOverlay([](RenderDevice& device) {
            auto panel = Sprite::Load("Textures/ui/panel");
            if (panel) device.DrawNineSlice(*panel, Rect(20, 860, 500, 80));
            device.DrawText(*Font::Default(), 40, Vector2(40, 922), "Level 1", Color(0.3f, 0.2f, 0.1f, 1));
        });
    }
    void TearDown() override {
        RenderPipeline::RemoveOverlay(overlay);
        RenderTest::TearDown();
    }

    static Color32 At(const Image& image, Vector3 screen) {
        return image.GetPixel(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
    }

    Camera* camera = nullptr;
    SpriteRenderer* hero = nullptr;
    ShapeRenderer* monster = nullptr;
    TextRenderer* label = nullptr;
    int overlay = 0;
};

TEST_F(SceneScreenshot, MainCameraViewShowsEachThingWhereItProjects) {
    const Image image = Screenshot::Capture();
    ASSERT_EQ(image.GetWidth(), 540);
    ASSERT_EQ(image.GetHeight(), 960);
    // Kept for a look after the run, out of the source tree whatever folder the test runs in.
    const auto file = std::filesystem::temp_directory_path() / "scene_screenshot.png";
    ASSERT_TRUE(PngCodec::Save(image, file));

    // The top edge looks 10 degrees below the horizon, 72 units out: past the ground's end.
    EXPECT_EQ(image.GetPixel(5, 800), kSky);
    EXPECT_EQ(At(image, camera->WorldToScreenPoint(Vector3(-4, 0, 1))), kGround);
    EXPECT_EQ(At(image, camera->WorldToScreenPoint(Vector3(5, 0, 20))), kGround);
    EXPECT_EQ(At(image, camera->WorldToScreenPoint(Vector3(7, 0, 20))), kSky);  // beyond the ground's side

    // Left of the hero's glyph, inside its blue fill.
    const Vector3 heroScreen = camera->WorldToScreenPoint(hero->GetTransform()->GetPosition());
    const float heroPixels = camera->GetProjection().PixelsPerUnitAt(heroScreen.z);
    EXPECT_EQ(At(image, heroScreen - Vector3(0.3f * heroPixels, 0, 0)), kHeroFill);
    EXPECT_EQ(At(image, camera->WorldToScreenPoint(monster->GetTransform()->GetPosition())), kMonster);
    const Color32 bullet = At(image, camera->WorldToScreenPoint(Vector3(-1.5f, 0.5f, 3)));
    EXPECT_EQ(bullet, (Color32{255, 217, 51, 255}));

    // White letters around the label's anchor.
    const Vector3 labelScreen = camera->WorldToScreenPoint(label->GetTransform()->GetPosition());
    int white = 0;
    for (int dy = -15; dy <= 15; ++dy) {
        for (int dx = -60; dx <= 60; ++dx) {
            const Color32 c =
                image.GetPixel(static_cast<int>(labelScreen.x) + dx, static_cast<int>(labelScreen.y) + dy);
            if (c.r > 240 && c.g > 240 && c.b > 240) ++white;
        }
    }
    EXPECT_GT(white, 60);

    // The overlay's panel covers the top of the screen, drawn last.
    EXPECT_EQ(image.GetPixel(300, 880), (Color32{0xF4, 0xEB, 0xD9, 255}));
}

TEST_F(SceneScreenshot, HitFlashShowsInTheNextScreenshot) {
    monster->GetMaterial().color = Color(1, 0.5f, 0.5f, 1);
    const Image image = Screenshot::Capture();
    // 57 and 53 halved: 28.5 and 26.5 round to the even byte.
    EXPECT_EQ(At(image, camera->WorldToScreenPoint(monster->GetTransform()->GetPosition())),
              (Color32{229, 28, 26, 255}));
}

TEST_F(SceneScreenshot, CaptureIsRepeatable) {
    const Image first = Screenshot::Capture();
    const Image second = Screenshot::Capture();
    ASSERT_EQ(first.GetBytes().size(), second.GetBytes().size());
    EXPECT_TRUE(std::equal(first.GetBytes().begin(), first.GetBytes().end(), second.GetBytes().begin()));
    const auto file = std::filesystem::path(::testing::TempDir()) / "shots" / "frame.png";
    ASSERT_TRUE(Screenshot::Save(file));
    auto loaded = PngCodec::Load(file);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->GetPixel(5, 800), kSky);
}

}  // namespace
}  // namespace engine::testing

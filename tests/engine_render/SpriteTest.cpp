// Sprites by resource path: the generated placeholder art loads with its settings, a
// missing picture or broken settings file gives a warning and a safe result.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Loads sprites by resource path, first from the generated art and then from a throwaway content
// folder, and checks size, settings and log messages. MakeContent writes that folder and points
// ContentPaths at it, so it has to run before Sprite::Load. The sprite cache and the content roots
// are shared by the whole process, which is why the fixture clears them around the tests.
// LogCapture has to exist before the load whose message is checked.
class SpriteLoading : public ::testing::Test {
protected:
    void SetUp() override { Sprite::ClearCache(); }
    void TearDown() override {
        // Both steps are needed: with only the roots reset, a sprite cached from the temporary
        // folder could still answer for the same path later.
        ContentPaths::ResetRoots();
        Sprite::ClearCache();
    }
    // A content folder of our own with one picture and its settings text.
    std::filesystem::path MakeContent(const std::string& settings) {
        // The process id keeps test processes running side by side out of each other's folder.
        const auto root =
            std::filesystem::path(::testing::TempDir()) / ("sprite_content_" + std::to_string(::getpid()));
        // Repeated calls in one process reuse the path, so files from the previous call must go
        // first.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Textures/ui");
        EXPECT_TRUE(PngCodec::Save(Image(20, 10, Color32{9, 9, 9, 255}), root / "Textures/ui/frame.png"));
        // Empty settings mean no settings file at all. The temporary stream closes at the end of
        // the statement, so the text is on disk before a sprite is loaded.
        if (!settings.empty()) std::ofstream(root / "Textures/ui/frame.sprite.json") << settings;
        ContentPaths::SetRoots({root});
        return root;
    }
};

TEST_F(SpriteLoading, GeneratedArtLoadsWithItsSettings) {
    auto hero = Sprite::Load("Textures/game/hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetSize(), Vector2(128, 128));
    EXPECT_FLOAT_EQ(hero->pixelsPerUnit, 128);
    EXPECT_EQ(hero->GetWorldSize(), Vector2(1, 1));
    EXPECT_EQ(hero->GetName(), "hero");
    // Compares pointers: a second load of the same path gives back the same sprite object.
    EXPECT_EQ(Sprite::Load("Textures/game/hero.png"), Sprite::Load("Textures/game/hero.png"));

    auto button = Sprite::Load("Textures/ui/button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->HasBorder());
    EXPECT_EQ(button->border, Vector4(32, 32, 32, 32));
    // The centre of the generated button is its fill colour.
    EXPECT_EQ(button->GetTexture()->GetImage().GetPixel(48, 48), (Color32{0xF2, 0x99, 0x4A, 255}));
}

TEST_F(SpriteLoading, SettingsGiveUnitsPivotAndBorder) {
    MakeContent(R"({"pixelsPerUnit": 10, "pivot": [0.5, 0], "border": [2, 3, 4, 5]})");
    auto sprite = Sprite::Load("Textures/ui/frame");
    ASSERT_NE(sprite, nullptr);
    // The 20 x 10 picture at 10 pixels per unit measures 2 x 1 units.
    EXPECT_EQ(sprite->GetWorldSize(), Vector2(2, 1));
    EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0));
    // Four different numbers, so a swapped side would show.
    EXPECT_EQ(sprite->border, Vector4(2, 3, 4, 5));
    EXPECT_EQ(sprite->GetUvRect(), Rect(0, 0, 1, 1));
}

TEST_F(SpriteLoading, BrokenSettingsKeepThePictureWithDefaults) {
    // Three stages of failure: text that does not parse, valid JSON that is not an object, and an
    // object with bad values, a negative scale and a border of 50 on a picture 20 wide.
    const char* broken[] = {"{not json", R"([1, 2])", R"({"pixelsPerUnit": -1, "border": [50, 0, 0, 0]})"};
    for (const char* settings : broken) {
        SCOPED_TRACE(settings);
        // The rows share one resource path, so without this the sprite of the previous row could
        // be returned and no warning logged.
        Sprite::ClearCache();
        MakeContent(settings);
        LogCapture capture;
        auto sprite = Sprite::Load("Textures/ui/frame");
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
        EXPECT_FALSE(sprite->HasBorder());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "frame.sprite.json"));
    }
}

TEST_F(SpriteLoading, MissingOrDamagedPicturesGiveNoSprite) {
    const auto root = MakeContent("");
    // The file exists, so the lookup succeeds and the failure comes from decoding it.
    std::ofstream(root / "Textures/ui/damaged.png") << "not a png";
    LogCapture capture;
    EXPECT_EQ(Sprite::Load("Textures/ui/absent"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Textures/ui/absent"));
    EXPECT_EQ(Sprite::Load("Textures/ui/damaged"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "damaged.png"));
    // A path that climbs out of the content root is logged as an error, while absent or damaged
    // pictures only give warnings.
    EXPECT_EQ(Sprite::Load("../outside"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "refused"));
}

}  // namespace
}  // namespace engine

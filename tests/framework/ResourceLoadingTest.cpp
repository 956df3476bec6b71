// Loading by resource path: the uncached loader with its sprite fallback, the path
// cache that keeps what it loaded, text assets, and the template helpers built on them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"
#include "framework/MyUtils.h"
#include "framework/ResManager.h"
#include "framework/ResourceManager.h"
#include "framework/TextAsset.h"
#include "tests/framework/ContentFixture.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Sprite;
using engine::Vector3;

// Writes small pictures, texts and JSON prefabs into the fixture's content folder and loads them
// by path through ResourceManager, ResManager, TextAsset and MyUtils. Comparing returned pointers
// shows whether a load gave the same object or another one. Files are changed, or loaded objects
// destroyed, between two loads to show what the path cache holds on to.
class ResourceLoading : public FrameworkContentTest {
protected:
    // Takes the path without its ending and adds .png, so a test can pass the same string here and
    // to the loader.
    void WriteSprite(const std::string& path) const {
        engine::PngCodec::Save(engine::Image(4, 4, engine::Color32{255, 0, 0, 255}),
                               Root() / (path + ".png"));
    }
};

TEST_F(ResourceLoading, SpriteFallsBackToTheDefaultPicture) {
    WriteSprite("Textures/ui/skill_3");
    WriteSprite("Textures/ui/UI_ZJM_11d");
    LogCapture capture;

    auto own = ResourceManager::Instance().GetSpriteByName("Textures/ui/skill_3", "Textures/ui/UI_ZJM_11d");
    // skill_9 is never written, so the second path is used; in the next call both are missing and
    // the result is null.
    auto fallback =
        ResourceManager::Instance().GetSpriteByName("Textures/ui/skill_9", "Textures/ui/UI_ZJM_11d");
    auto none = ResourceManager::Instance().GetSpriteByName("Textures/ui/skill_9", "Textures/ui/missing");

    ASSERT_NE(own, nullptr);
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(own, fallback);
    // LoadRes joins folder and name into the fallback's path, and the equal pointers show that
    // both calls give one shared sprite.
    EXPECT_EQ(fallback, ResourceManager::Instance().LoadRes<Sprite>("Textures/ui/", "UI_ZJM_11d"));
    EXPECT_EQ(none, nullptr);
}

TEST_F(ResourceLoading, PathCacheKeepsWhatItLoaded) {
    Write("Config/a.bytes", "first");
    auto first = ResManager::Load<TextAsset>("Config/a.bytes");
    // The file now differs from the loaded object, so a load that went back to disk would be
    // noticed.
    Write("Config/a.bytes", "second");

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ResManager::Load<TextAsset>("Config/a.bytes"), first);
    EXPECT_EQ(first->GetText(), "first");
    EXPECT_EQ(first->GetName(), "a");
}

TEST_F(ResourceLoading, PathCacheRetriesWhatWasMissingOrDestroyed) {
    LogCapture capture;
    // A miss must not be remembered, or the file written next would stay invisible for as long as
    // the cache lives.
    EXPECT_EQ(ResManager::Load<TextAsset>("Config/later.bytes"), nullptr);
    Write("Config/later.bytes", "now");
    EXPECT_NE(ResManager::Load<TextAsset>("Config/later.bytes"), nullptr);

    Write("Prefabs/Player/JiuBaoNan.json", R"({"name": "JiuBaoNan"})");
    GameObject* prototype = ResManager::Load<GameObject>("Prefabs/Player/JiuBaoNan");
    ASSERT_NE(prototype, nullptr);
    engine::Resources::UnloadAll();  // the prototype is destroyed behind the cache's back
    // The old pointer is dangling by now, so the cache must notice the dead object and load again.
    // The result is judged by its name, never by comparison with prototype.
    GameObject* reloaded = ResManager::Load<GameObject>("Prefabs/Player/JiuBaoNan");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->GetName(), "JiuBaoNan");
}

TEST_F(ResourceLoading, PathCachedAsOneKindAnswersAnotherKindWithNull) {
    WriteSprite("Textures/ui/icon");
    ASSERT_NE(ResManager::Load<Sprite>("Textures/ui/icon"), nullptr);
    // Started after the successful sprite load, so the warning can only come from the request for
    // the other kind.
    LogCapture capture;

    EXPECT_EQ(ResManager::Load<TextAsset>("Textures/ui/icon"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cached as another kind"));
}

TEST_F(ResourceLoading, MissingTextAssetIsLoggedAndNull) {
    LogCapture capture;
    EXPECT_EQ(TextAsset::Load("PackFolder/ZData/Nope"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "PackFolder/ZData/Nope"));
}

TEST_F(ResourceLoading, AddPrefabByNamePutsACopyUnderTheParent) {
    Write("Prefabs/UI/MainView.json", R"({"name": "MainView", "transform": {"position": [0, 5, 0]}})");
    GameObject* canvas = GameObject::Create("Canvas");
    // With the parent at x = 10, keeping the copy's world place would turn its local position into
    // (-10, 5, 0). The expected (0, 5, 0) shows that the template's values are taken as local
    // ones.
    canvas->GetTransform()->SetPosition({10, 0, 0});

    GameObject* view = MyUtils::AddPrefabByName("Prefabs/UI/MainView", canvas->GetTransform());

    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsActiveInHierarchy());
    EXPECT_EQ(view->GetTransform()->GetParent(), canvas->GetTransform());
    EXPECT_EQ(view->GetTransform()->GetLocalPosition(), Vector3(0, 5, 0));
    LogCapture capture;
    EXPECT_EQ(MyUtils::AddPrefabByName("Prefabs/UI/Nope", canvas->GetTransform()), nullptr);
}

TEST_F(ResourceLoading, CloneEffectPlacesAUnitScaledCopyAndDestroysItLater) {
    Write("Prefabs/Effect/Boom.json", R"({"name": "Boom", "transform": {"scale": [3, 3, 3]}})");
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPosition({0, 0, 10});

    // The position is local to the holder: (1, 0, 0) under (0, 0, 10) ends at (1, 0, 10) in the
    // world. The template's scale of 3 is replaced by 1.
    GameObject* local = MyUtils::CloneEffect("Prefabs/Effect/Boom", {1, 0, 0}, holder->GetTransform(), 0.5f);
    // Without a parent the position is a world position, and a lifetime of 0 means the copy is not
    // destroyed by time.
    GameObject* world = MyUtils::CloneEffect("Prefabs/Effect/Boom", {1, 0, 0}, nullptr, 0);
    ASSERT_NE(local, nullptr);
    ASSERT_NE(world, nullptr);

    EXPECT_EQ(local->GetTransform()->GetPosition(), Vector3(1, 0, 10));
    EXPECT_EQ(local->GetTransform()->GetLocalScale(), Vector3::One());
    EXPECT_EQ(world->GetTransform()->GetPosition(), Vector3(1, 0, 0));

    // Handles can still be asked after their object is gone, which the raw pointers cannot.
    engine::Handle<GameObject> localHandle(local);
    engine::Handle<GameObject> worldHandle(world);
    // At 60 frames a second this is about 0.67 s, past the 0.5 s lifetime of the first copy.
    Frames(40);
    EXPECT_FALSE(localHandle.IsValid());
    EXPECT_TRUE(worldHandle.IsValid());
}

}  // namespace

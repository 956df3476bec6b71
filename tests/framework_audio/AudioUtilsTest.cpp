// The sound-effect player: one cached source per effect, restarted on each play, nothing
// while the sound switch is off, and missing or broken templates cached as nothing.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "framework/FrameworkInstall.h"
#include "framework/audio/AudioUtils.h"
#include "framework/save/PlayerData.h"
#include "tests/framework_audio/AudioFixture.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

// Adds two templates to what the base fixture prepares: one whose AudioSource names a half-second
// clip, and one with no components. The tests drive the player through PlayEffect, then check both
// sides of its state: the child sources under the "AudioEffectObj" holder in the scene, and the
// player's own CachedCount.
class AudioUtilsTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        WriteClip("Sounds/effect_shoot", 0.5f);
        WriteText(
            "Prefabs/Audio/effect_shoot.json",
            R"({"name": "effect_shoot", "components": [{"type": "AudioSource", "fields": {"clip": "Sounds/effect_shoot"}}]})");
        // This template loads but has no "components" entry, so there is no AudioSource to find on
        // it. That is a different failure from a template file that does not exist, and the player
        // has to treat both alike.
        WriteText("Prefabs/Audio/effect_silent.json", R"({"name": "effect_silent"})");
    }

    // Looks at the holder's first child, so it is meant for tests that play a single effect. The
    // result is null when the holder is missing, has no children, or its first child has no
    // AudioSource.
    static AudioSource* ShootSource() {
        GameObject* holder = GameObject::Find("AudioEffectObj");
        if (holder == nullptr || holder->GetTransform()->GetChildCount() == 0) return nullptr;
        return holder->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<AudioSource>();
    }
};

TEST_F(AudioUtilsTest, FirstPlayMakesTheHolderAndOneSourceThatPlays) {
    AudioUtils::Instance()->PlayEffect("effect_shoot");

    GameObject* holder = GameObject::Find("AudioEffectObj");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetTransform()->GetChildCount(), 1);
    ASSERT_NE(ShootSource(), nullptr);
    EXPECT_TRUE(ShootSource()->IsPlaying());
    EXPECT_EQ(AudioUtils::Instance()->CachedCount(), 1);
}

TEST_F(AudioUtilsTest, PlayingAgainRestartsTheSameSource) {
    AudioUtils::Instance()->PlayEffect("effect_shoot");
    // The position has to move off zero first, otherwise the later "less than timeBefore" check
    // could not tell a restart from a source that was left alone.
    Frames(10);
    const float timeBefore = ShootSource()->GetTime();
    ASSERT_GT(timeBefore, 0.0f);

    AudioUtils::Instance()->PlayEffect("effect_shoot");

    EXPECT_EQ(GameObject::Find("AudioEffectObj")->GetTransform()->GetChildCount(), 1);
    EXPECT_TRUE(ShootSource()->IsPlaying());
    EXPECT_LT(ShootSource()->GetTime(), timeBefore);
}

TEST_F(AudioUtilsTest, SoundSwitchOffPlaysAndMakesNothing) {
    PlayerData::SetInt("KEY_AUDIO", 0);
    AudioUtils::Instance()->PlayEffect("effect_shoot");

    EXPECT_EQ(AudioUtils::Instance()->CachedCount(), 0);
    // The holder is expected to exist although no effect was played; what the switch prevents is
    // the source beneath it.
    EXPECT_EQ(GameObject::Find("AudioEffectObj")->GetTransform()->GetChildCount(), 0);

    PlayerData::SetInt("KEY_AUDIO", 1);
    // Playing in the same test after the switch is back on shows that the refused call left
    // nothing behind that blocks a later one.
    AudioUtils::Instance()->PlayEffect("effect_shoot");
    EXPECT_EQ(AudioUtils::Instance()->CachedCount(), 1);
}

TEST_F(AudioUtilsTest, MissingOrSourcelessTemplatesAreLoggedAndNotCached) {
    struct Row {
        const char* effect;
    };
    // "effect_none" has no template file, while "effect_silent" is the componentless one from
    // SetUp.
    for (const Row& row : {Row{"effect_none"}, Row{"effect_silent"}}) {
        SCOPED_TRACE(row.effect);
        LogCapture capture;
        AudioUtils::Instance()->PlayEffect(row.effect);
        // The children are counted after a frame, so an instance whose destruction waits for the
        // end of the frame is not mistaken for a cached source.
        Frames(1);

        EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                     std::string("[tq] not found audio effect:Prefabs/Audio/") + row.effect));
        EXPECT_EQ(AudioUtils::Instance()->CachedCount(), 0);
        EXPECT_EQ(GameObject::Find("AudioEffectObj")->GetTransform()->GetChildCount(), 0);

        // The next call tries again.
        capture.Clear();
        AudioUtils::Instance()->PlayEffect(row.effect);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "[tq] not found audio effect:"));
        Frames(1);
    }
}

TEST_F(AudioUtilsTest, SourceLostWithItsSceneIsMadeAgain) {
    AudioUtils::Instance()->PlayEffect("effect_shoot");
    engine::Object::DestroyImmediate(GameObject::Find("AudioEffectObj"));
    // CachedCount has to drop as soon as the holder dies, with no PlayEffect in between, so a
    // destroyed source may not count as cached.
    EXPECT_EQ(AudioUtils::Instance()->CachedCount(), 0);

    AudioUtils::Instance()->PlayEffect("effect_shoot");

    ASSERT_NE(ShootSource(), nullptr);
    EXPECT_TRUE(ShootSource()->IsPlaying());
}

// The game's own effect templates against the sounds this build generates.
TEST(AudioEffectTemplates, EveryEffectTheGamePlaysHasASourceWithItsClip) {
    // This test has no fixture, so it prepares the state itself. Resetting the content roots and
    // emptying the caches keeps templates or clips written by earlier tests from standing in for
    // the game's own.
    InstallFramework();
    engine::ContentPaths::ResetRoots();
    engine::Engine::Get().Reset();
    engine::Resources::UnloadAll();
    engine::AudioClip::ClearCache();
    for (const char* effect : {"effect_shoot", "effect_hit", "effect_dead", "effect_mutong",
                               "effect_ui_click", "effect_win", "effect_lose"}) {
        SCOPED_TRACE(effect);
        GameObject* prototype = engine::Resources::LoadTemplate(std::string("Prefabs/Audio/") + effect);
        ASSERT_NE(prototype, nullptr);
        AudioSource* source = prototype->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        // A source with playOnAwake would sound on being instantiated, outside the control of
        // PlayEffect.
        EXPECT_FALSE(source->playOnAwake);
        const auto clip = source->GetClip();
        ASSERT_NE(clip, nullptr);
        // Each clip carries the name of its effect, so a template copied from another effect with
        // the old clip still in it fails here.
        EXPECT_EQ(clip->GetName(), effect);
    }
    // Emptied again so that later tests in this process do not meet the templates and clips loaded
    // here.
    engine::Resources::UnloadAll();
    engine::Engine::Get().Reset();
    engine::AudioClip::ClearCache();
}

}  // namespace

// The music player: one instance, clip lookup, channels with priorities, duplicates, the
// "bgm" channel, mutes by channel preference and by the sound switch, and the pause window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/save/PlayerData.h"
#include "tests/framework_audio/AudioFixture.h"

namespace {

using engine::AudioSource;
using engine::LogCapture;
using engine::LogLevel;

// Gives each test a fresh manager and clips whose lengths matter: "short" (0.2 s) ends within a
// test, while "long" (1 s) and "BGM_Start" (2 s) outlast most steps. "Music/Theme" lies outside
// "Sounds" for the lookup test. Tests queue sounds with PlaySound, step frames so the manager can
// start or remove them, then inspect its Sounds() list and each sound's AudioSource.
class SoundManagerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        WriteClip("Sounds/BGM_Start", 2.0f);
        WriteClip("Sounds/short", 0.2f);
        WriteClip("Sounds/long", 1.0f);
        WriteClip("Music/Theme", 0.5f);
        manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }

    // The handle inside a sound stops being valid once its source is destroyed. Where a sound may
    // already have been removed, test audioSource.IsValid() before using this result.
    static AudioSource* SourceOf(const SoundManager::SoundPtr& sound) { return sound->audioSource.Get(); }

    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, FirstManagerIsTheInstanceWithTheListenerAndIsKept) {
    EXPECT_EQ(SoundManager::Instance(), manager);
    EXPECT_NE(manager->GetComponent<engine::AudioListener>(), nullptr);
    // Being in this scene is what lets the manager survive the loading of another one.
    EXPECT_EQ(manager->GetGameObject()->GetScene()->GetName(), "DontDestroyOnLoad");

    engine::GameObject* second = engine::GameObject::Create("SecondSound");
    second->AddComponent<SoundManager>();
    // The duplicate is looked up a frame later, which gives a deferred destruction time to take
    // effect.
    Frames(1);

    EXPECT_EQ(engine::GameObject::Find("SecondSound"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), manager);
}

TEST_F(SoundManagerTest, NoManagerInTheSceneIsReported) {
    // The reset discards the manager made in SetUp, so the `manager` field must not be used for
    // the rest of this test.
    engine::Engine::Get().Reset();
    LogCapture capture;

    EXPECT_EQ(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "you should put it on gameobject in scene!"));
}

TEST_F(SoundManagerTest, ClipIsFoundUnderTheRootPathThenUnderSounds) {
    // With this root, "Theme" resolves to "Music/Theme". "Some/Folder/short" is not under the
    // root, so its last segment is looked up as "Sounds/short". "nothing" is in neither place: the
    // call returns null and adds no entry, which is why two sounds are listed after three calls.
    manager->SoundLocationRootPath = "Music/";
    const auto underRoot = manager->PlaySound("Theme");
    const auto underSounds = manager->PlaySound("Some/Folder/short");
    const auto missing = manager->PlaySound("nothing");

    ASSERT_NE(underRoot, nullptr);
    EXPECT_EQ(SourceOf(underRoot)->GetClip()->GetResourcePath(), "Music/Theme");
    ASSERT_NE(underSounds, nullptr);
    EXPECT_EQ(SourceOf(underSounds)->GetClip()->GetName(), "short");
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(manager->Sounds().size(), 2u);
    EXPECT_EQ(SoundManager::SoundNameToOTA("a/b/c"), "c");
}

TEST_F(SoundManagerTest, SoundWithoutChannelGoesToTheDefaultOneAndStartsNextFrame) {
    const auto sound = manager->PlaySound("short");

    EXPECT_EQ(sound->channelName, "default");
    EXPECT_TRUE(manager->HasChannel("default"));
    // PlaySound creates the source but leaves starting it to the next frame step, so sounds queued
    // in the same frame can be compared by priority before any of them is heard.
    EXPECT_FALSE(SourceOf(sound)->IsPlaying());
    Frames(1);
    EXPECT_TRUE(SourceOf(sound)->IsPlaying());
}

TEST_F(SoundManagerTest, TitleMusicPlayedTwiceOnBgmLeavesOneSound) {
    // The last two arguments are the priority and the loop flag.
    const auto first = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);
    const auto second = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);
    Frames(2);

    ASSERT_EQ(manager->Sounds().size(), 1u);
    EXPECT_EQ(manager->Sounds().front().first, second);
    EXPECT_EQ(manager->CurrentBGMSoundInstance(), second);
    // The replaced sound loses its source altogether rather than just being stopped. The sound
    // object itself can still be read because `first` holds a pointer to it.
    EXPECT_FALSE(first->audioSource.IsValid());
    EXPECT_TRUE(SourceOf(second)->IsPlaying());
}

TEST_F(SoundManagerTest, NewBgmSoundReplacesTheOldOne) {
    const auto title = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);
    // A different name on the same channel shows that replacement on the bgm channel does not
    // depend on the names matching.
    const auto other = manager->PlaySound("long", SoundChannel::BGM, 0, true);
    Frames(1);

    EXPECT_FALSE(title->audioSource.IsValid());
    EXPECT_EQ(manager->CurrentBGMSoundInstance(), other);
}

TEST_F(SoundManagerTest, LoopingTitleMusicKeepsPlaying) {
    const auto title = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);
    // Five seconds is two and a half times the 2 s clip, so a sound that did not loop would have
    // ended and been marked complete.
    Seconds(5.0f);

    EXPECT_TRUE(SourceOf(title)->IsPlaying());
    EXPECT_FALSE(title->Complete);
}

TEST_F(SoundManagerTest, LowerPriorityWaitsUntilTheWinnerFinishedAndWasRemoved) {
    std::vector<std::string> completed;
    manager->SoundComplete.AddListener([&](const SoundManager::SoundCompleteEventArgs& args) {
        completed.push_back(args.sound->soundName);
    });
    // The lower number wins: 0 plays and 1 waits. The sound with priority 5 starts at once because
    // priorities are compared within a channel, and "other" has no rival.
    const auto winner = manager->PlaySound("short", "voice", 0);
    const auto waiting = manager->PlaySound("long", "voice", 1);
    const auto elsewhere = manager->PlaySound("long", "other", 5);

    Frames(1);
    EXPECT_TRUE(SourceOf(winner)->IsPlaying());
    EXPECT_FALSE(SourceOf(waiting)->IsPlaying());
    EXPECT_TRUE(SourceOf(elsewhere)->IsPlaying());

    int frames = 1;
    // The handle stays valid until the manager removes the winner, so this steps up to that moment
    // and checks that the waiting sound is silent on the way. The limit of 60 frames turns a sound
    // that does not end into a failure instead of a hang.
    while (winner->audioSource.IsValid() && frames < 60) {
        EXPECT_FALSE(SourceOf(waiting)->IsPlaying());
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(winner->Complete);
    EXPECT_EQ(completed, std::vector<std::string>{"short"});
    // The waiting sound gets one more frame after the removal in which to start.
    Frames(1);
    EXPECT_TRUE(SourceOf(waiting)->IsPlaying());
}

TEST_F(SoundManagerTest, EqualPrioritiesDoNotHoldEachOtherBack) {
    const auto a = manager->PlaySound("short", "voice", 2);
    const auto b = manager->PlaySound("long", "voice", 2);
    Frames(1);

    EXPECT_TRUE(SourceOf(a)->IsPlaying());
    EXPECT_TRUE(SourceOf(b)->IsPlaying());
    // Equal does not count as higher. If it did, two sounds of priority 2 on one channel would
    // each wait for the other.
    EXPECT_FALSE(manager->HasHigherPrioritySoundsPlaying(*a));
}

TEST_F(SoundManagerTest, MusicToggleZeroRecordsAndStartsTheTitleMusicMuted) {
    PlayerData::SetInt("music_toggle", 0);
    const auto title = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);
    Frames(1);

    // Muted is not stopped: the source keeps running, so unmuting later makes it audible without a
    // new PlaySound.
    EXPECT_TRUE(SourceOf(title)->IsPlaying());
    EXPECT_TRUE(SourceOf(title)->mute);
    EXPECT_TRUE(manager->GetChannelMuteStatus(SoundChannel::BGM));
}

TEST_F(SoundManagerTest, SoundToggleZeroMutesTheSwitchAndDefaultChannels) {
    PlayerData::SetInt("sound_toggle", 0);
    const auto effect = manager->PlaySound("short");
    const auto music = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);

    // No frame has passed yet, so the mute has to be applied inside PlaySound. The music stays
    // audible because its channel follows a separate preference, and a channel nobody has used
    // reports unmuted.
    EXPECT_TRUE(SourceOf(effect)->mute);
    EXPECT_TRUE(manager->GetChannelMuteStatus(SoundChannel::SWITCH));
    EXPECT_FALSE(SourceOf(music)->mute);
    EXPECT_FALSE(manager->GetChannelMuteStatus("never seen"));
}

TEST_F(SoundManagerTest, SoundSwitchOffSilencesTheTitleMusicUntilItIsOnAgain) {
    const auto title = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);
    Frames(1);
    ASSERT_FALSE(SourceOf(title)->mute);

    // What the pause screen does: store the switch, then raise the event.
    PlayerData::SetInt("KEY_AUDIO", 0);
    // The mute is checked right after the event with no frame between, so the listener has to act
    // during InvokeEvent. A listener that reads the stored switch at that point already finds the
    // new value.
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_Audio, std::any(false));
    EXPECT_TRUE(SourceOf(title)->mute);
    EXPECT_TRUE(SourceOf(title)->IsPlaying());

    PlayerData::SetInt("KEY_AUDIO", 1);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_Audio, std::any(true));
    EXPECT_FALSE(SourceOf(title)->mute);
}

TEST_F(SoundManagerTest, SoundSwitchAlreadyOffMutesNewMusic) {
    PlayerData::SetInt("KEY_AUDIO", 0);
    // No event is raised in this test, so the new sound has to pick up the switch when it is
    // created.
    const auto title = manager->PlaySound("BGM_Start", SoundChannel::BGM, 0, true);

    EXPECT_TRUE(SourceOf(title)->mute);
}

TEST_F(SoundManagerTest, ChannelMuteAppliesToItsSoundsOnly) {
    const auto a = manager->PlaySound("short", "a");
    const auto b = manager->PlaySound("long", "b");

    // The status reaches sounds that already exist, at once and in both directions.
    manager->SetChannelMuteStatus("a", true);
    EXPECT_TRUE(SourceOf(a)->mute);
    EXPECT_FALSE(SourceOf(b)->mute);
    manager->SetChannelMuteStatus("a", false);
    EXPECT_FALSE(SourceOf(a)->mute);
}

TEST_F(SoundManagerTest, StopByNameStopsTheFirstAndStopAllStopsEverything) {
    const auto first = manager->PlaySound("short", "a");
    const auto second = manager->PlaySound("short", "b");
    manager->PlaySound("long", "c");

    // Two sounds share this name. The one queued first goes, and it leaves the list immediately:
    // of three entries two remain, with `second` now in front.
    manager->StopSound(std::string_view("short"));
    // Either outcome counts as stopped: the source is gone, or it exists and is silent. The
    // validity test comes first so that a dead handle is not dereferenced.
    EXPECT_FALSE(first->audioSource.IsValid() && first->audioSource->IsPlaying());
    ASSERT_EQ(manager->Sounds().size(), 2u);
    EXPECT_EQ(manager->Sounds().front().first, second);

    manager->StopAllSound();
    // Component destruction may wait for the end of the frame, so the sources are counted after
    // one. Zero means none stays behind on the manager's object.
    Frames(1);
    EXPECT_TRUE(manager->Sounds().empty());
    EXPECT_EQ(manager->GetComponents<AudioSource>().size(), 0u);
}

TEST_F(SoundManagerTest, CompletionListenerMayPlayAnotherSoundDuringTheFrameStep) {
    manager->SoundComplete.AddListener([&](const SoundManager::SoundCompleteEventArgs& args) {
        // This adds to the manager's list while its frame step is reporting a completion, so the
        // step must cope with the list growing under it. The name check keeps "long" from starting
        // another sound when it ends.
        if (args.sound->soundName == "short") manager->PlaySound("long");
    });
    manager->PlaySound("short");
    // "short" ends after about 0.2 s and "long" then needs a full second, so at 0.5 s exactly the
    // second sound is still listed.
    Seconds(0.5f);

    ASSERT_EQ(manager->Sounds().size(), 1u);
    EXPECT_EQ(manager->Sounds().front().first->soundName, "long");
}

TEST_F(SoundManagerTest, IgnoredSoundsEndWithoutPlaying) {
    std::vector<std::string> completed;
    manager->SoundComplete.AddListener([&](const SoundManager::SoundCompleteEventArgs& args) {
        completed.push_back(args.sound->soundName);
    });
    manager->SoundNamePrefixesToIgnore.push_back("sh");
    // "short" begins with the prefix "sh". The caller still gets a sound object rather than null,
    // with `ignore` set, and its completion is reported on the next frame, so code waiting for the
    // end is not left hanging.
    const auto ignored = manager->PlaySound("short");
    EXPECT_TRUE(ignored->ignore);

    Frames(1);
    EXPECT_EQ(completed, std::vector<std::string>{"short"});
    EXPECT_TRUE(manager->Sounds().empty());
}

TEST_F(SoundManagerTest, ResumingDropsSoundsOfIgnoredChannelsForOneSecond) {
    manager->ChannelsToIgnoreWhenResumingFromPause().push_back("voice");
    engine::Application::NotifyPause(true);
    // The window opens on resuming, not on pausing.
    EXPECT_FALSE(manager->IsResumingFromPause());
    engine::Application::NotifyPause(false);
    EXPECT_TRUE(manager->IsResumingFromPause());

    // Inside the window a sound on a listed channel is marked ignored, while one on an unlisted
    // channel goes through as usual.
    EXPECT_TRUE(manager->PlaySound("short", "voice")->ignore);
    EXPECT_FALSE(manager->PlaySound("long", "music")->ignore);
    // Steps just past the one-second window, after which the same channel is accepted again.
    Seconds(1.1f);
    EXPECT_FALSE(manager->IsResumingFromPause());
    EXPECT_FALSE(manager->PlaySound("short", "voice")->ignore);
}

}  // namespace

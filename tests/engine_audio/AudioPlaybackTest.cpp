// Sources on the engine clock with the silent back end: playing and finishing on the
// exact frame, loops that never finish, pause, stop and restart, sound that goes on while
// the game is paused, buses, the listener, and clips that cannot be found.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "tests/engine_audio/AudioTestFiles.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Plays sounds through the whole engine, with a device that makes no noise but records its
// commands, so the tests can count starts and read the volume of a voice. SetUp writes two small
// sound files to a temporary folder, makes it the only content root and resets the shared state:
// clip cache, mixer, listener volume and engine. A test makes a source, calls Play and moves the
// clock with Frames. One frame is 1/60 s, so the 0.5 s effect lasts 30 frames. TearDown undoes the
// same shared state, since later tests in the process would otherwise see it.
class AudioPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test runs at the same time out of each other's
        // folders.
        m_root =
            fs::temp_directory_path() / ("vk-audio-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left files under the same name.
        fs::remove_all(m_root);
        WriteFile("Sounds/effect_shoot.wav", MakeWav({.frames = 11025}));  // 0.5 s
        WriteFile("Sounds/BGM_Start.ogg", MakeOgg(2, 44100, 44100));       // 1 s
        ContentPaths::SetRoots({m_root});
        AudioClip::ClearCache();
        AudioMixer::Reset();
        AudioListener::SetVolume(1.0f);
        Engine::Get().Reset();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Engine::Get().Reset();
        AudioSystem::SetDeviceFactory({});
        ContentPaths::ResetRoots();
        AudioClip::ClearCache();
        AudioMixer::Reset();
        // Removed last, after the templates and cached clips read from the folder have been let
        // go.
        fs::remove_all(m_root);
    }
    void WriteFile(const std::string& relative, const Bytes& bytes) {
        fs::create_directories((m_root / relative).parent_path());
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before anything loads it.
        std::ofstream(m_root / relative, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void Frames(int count) { Engine::Get().Tick(count); }
    // Works only while the silent device is in use, because the result of the cast is used without
    // a check.
    static SilentAudioDevice& Device() { return *AudioSystem::Get().GetDeviceAs<SilentAudioDevice>(); }

    AudioSource* MakeSource(const std::string& clipPath, const std::string& name = "AudioEffectObj") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        // Only the path is set here. The clip is looked for on Play, so a wrong path does not show
        // up before then.
        source->clip.path = clipPath;
        return source;
    }

    fs::path m_root;
};

TEST_F(AudioPlayback, ASoundPlaysForItsLengthAndFinishesOnTheExactFrame) {
    AudioSource* source = MakeSource("Sounds/effect_shoot");
    Frames(1);
    source->Play();  // after frame 1: the sound starts sounding with frame 2
    EXPECT_TRUE(source->IsPlaying());
    // Frames 2 to 30 give 29/60 = 0.483 s, one frame short of the end.
    Frames(29);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 29.0f / 60.0f, 1e-5f);
    Frames(1);  // 30 frames of 1/60 s: 0.5 s
    EXPECT_FALSE(source->IsPlaying());
    // A finished source reads 0 again and does not stay at its length.
    EXPECT_EQ(source->GetTime(), 0.0f);
    EXPECT_EQ(Device().CountStarts("effect_shoot"), 1);
    // Only one sound was started, so the first recorded command carries its voice.
    EXPECT_FALSE(Device().IsVoiceSounding(Device().Commands().front().voice));
    EXPECT_EQ(AudioSystem::Get().PlayingCount(), 0);
}

TEST_F(AudioPlayback, APlayCalledInsideAFrameCountsFromThatFrame) {
    AudioSource* source = MakeSource("Sounds/effect_shoot");
    AudioSystem::Get();
    // Playing during a frame (as game code does in Update) is the same as playing just before it.
    struct Shooter : Behaviour {
        AudioSource* source = nullptr;
        void Update() override {
            // Compares with one exact frame, because a Play on every frame would start the sound
            // over and it would not end.
            if (Time::FrameCount() == 3) source->Play();
        }
    };
    // The source is filled in after the component is added but before any frame runs, so Update
    // does not see it null.
    GameObject::Create("shooter")->AddComponent<Shooter>()->source = source;
    // By then frames 4 to 32 have given 29 frames of sound; the thirtieth comes with frame 33.
    Frames(32);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);  // frame 33: thirty frames after frame 3
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioPlayback, ALoopNeverFinishesAndWrapsItsTime) {
    AudioSource* source = MakeSource("Sounds/BGM_Start");
    source->loop = true;
    source->Play();
    // 315 frames are 5.25 s, five full passes of the 1 s clip and a quarter of the next.
    Frames(60 * 5 + 15);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.25f, 1e-4f);
    EXPECT_EQ(Device().CountStarts("BGM_Start"), 1) << "the back end loops by itself; it is not restarted";
}

TEST_F(AudioPlayback, SoundKeepsPlayingWhileTheGameIsPaused) {
    AudioSource* source = MakeSource("Sounds/effect_shoot");
    Time::SetTimeScale(0.0f);
    source->Play();
    // Game time stands still here, so the sound can only end if it is counted on unscaled time.
    Frames(30);
    EXPECT_FALSE(source->IsPlaying());
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioPlayback, PauseHoldsTheTimeStopRewindsAndPlayRestarts) {
    AudioSource* source = MakeSource("Sounds/effect_shoot");
    source->Play();
    Frames(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    Frames(100);
    // The hundred paused frames add nothing: the time is still that of the first ten.
    EXPECT_NEAR(source->GetTime(), 10.0f / 60.0f, 1e-5f);
    source->UnPause();
    Frames(20);
    EXPECT_FALSE(source->IsPlaying()) << "10 + 20 frames of playing time";

    source->Play();
    Frames(10);
    source->Play();  // a playing source starts over, as a repeated effect does
    EXPECT_EQ(source->GetTime(), 0.0f);
    // Counted from the second Play, 29 frames fall one short of the end. Had the ten frames before
    // it counted too, the sound would be over.
    Frames(29);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0.0f);
    // One start for each call of Play; UnPause carries on with the old sound and adds none.
    EXPECT_EQ(Device().CountStarts("effect_shoot"), 3);
}

TEST_F(AudioPlayback, SetTimeJumpsAndTimeSamplesFollow) {
    AudioSource* source = MakeSource("Sounds/effect_shoot");
    source->Play();
    source->SetTime(0.25f);
    // 0.25 s at 22050 samples a second is 5512.5, which is rounded up to 5513.
    EXPECT_EQ(source->GetTimeSamples(), 5513);
    // The jump leaves 0.25 s to play, which is 15 frames.
    Frames(15);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioPlayback, DeactivatingTheObjectStopsItsSoundAndPlayingItThenIsRefused) {
    AudioSource* source = MakeSource("Sounds/effect_shoot");
    source->Play();
    Frames(2);
    source->GetGameObject()->SetActive(false);
    // No frame runs in between, so deactivating has to stop the sound at once.
    EXPECT_FALSE(source->IsPlaying());
    LogCapture capture;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot play while it is disabled"));
}

TEST_F(AudioPlayback, PlayOnAwakeStartsWhenTheObjectIsShown) {
    GameObject* holder = GameObject::Create("Game");
    // Hidden before the component is added, so the path and playOnAwake are both in place by the
    // time the object is first shown.
    holder->SetActive(false);
    auto* source = holder->AddComponent<AudioSource>();
    source->clip.path = "Sounds/BGM_Start";
    source->playOnAwake = true;
    EXPECT_FALSE(source->IsPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioPlayback, MuteAndVolumeGoThroughTheBusesAndTheListener) {
    AudioSource* source = MakeSource("Sounds/BGM_Start", "SoundManager");
    source->GetGameObject()->AddComponent<AudioListener>();
    source->loop = true;
    source->volume = 0.8f;
    source->outputAudioMixerGroup = "Music";
    AudioMixer::GetGroup("Music")->volume = 0.5f;
    source->Play();
    // Taken straight after Play, while the last command still belongs to this sound.
    const int voice = Device().Commands().back().voice;
    // Source 0.8 times bus 0.5.
    EXPECT_FLOAT_EQ(Device().VoiceVolume(voice), 0.4f);

    // The rows build on each other and nothing is reset between them, so their order matters. From
    // 0.4, the master at a half gives 0.2 and the listener at a half gives 0.1. Muting the bus
    // gives 0, and lifting the mute brings back 0.1, because a mute leaves the volumes as they
    // are.
    const struct {
        const char* claim;
        // A plain function pointer is enough, as the lambdas capture nothing; the source is passed
        // in instead.
        void (*change)(AudioSource&);
        float expected;
    } rows[] = {
        {"master at a half", [](AudioSource&) { AudioMixer::Master()->volume = 0.5f; }, 0.2f},
        {"listener at a half", [](AudioSource&) { AudioListener::SetVolume(0.5f); }, 0.1f},
        {"bus muted", [](AudioSource&) { AudioMixer::GetGroup("Music")->mute = true; }, 0.0f},
        {"bus back", [](AudioSource&) { AudioMixer::GetGroup("Music")->mute = false; }, 0.1f},
        {"source muted", [](AudioSource& s) { s.mute = true; }, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.claim);
        row.change(*source);
        Frames(1);  // changes reach the back end at the next audio step
        EXPECT_FLOAT_EQ(Device().VoiceVolume(voice), row.expected);
        // The source's own figure must agree with what the device was told.
        EXPECT_FLOAT_EQ(source->GetEffectiveVolume(), row.expected);
    }
    EXPECT_TRUE(source->IsPlaying()) << "a muted sound still plays on";
    AudioListener::SetVolume(1.0f);
}

TEST_F(AudioPlayback, ASecondListenerIsReported) {
    GameObject::Create("SoundManager")->AddComponent<AudioListener>();
    // Opened after the first listener is added, so the warning can only come from the second.
    LogCapture capture;
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    // The second listener is reported but not switched off, so both count as active.
    EXPECT_EQ(AudioListener::GetActiveCount(), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "2 audio listeners"));
}

TEST_F(AudioPlayback, MissingAndBrokenClipsAreLoggedAndPlayNothing) {
    // The four bytes are the start of a real header, so the file is found but cannot be read. That
    // is logged as an error, while a file that is not there is only a warning.
    WriteFile("Sounds/broken.wav", Bytes{'R', 'I', 'F', 'F'});
    LogCapture capture;
    EXPECT_EQ(AudioClip::Load("Sounds/effect_boom"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Audio clip 'Sounds/effect_boom' not found"));
    EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Sounds/broken.wav' cannot be used: not a RIFF/WAVE"));
    // A path that climbs out of the content folder is turned down as such and not reported as not
    // found.
    EXPECT_EQ(AudioClip::Load("../secrets"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "refused"));
    EXPECT_EQ(AudioClip::TryLoad("Sounds/effect_boom"), nullptr);

    AudioSource* source = MakeSource("Sounds/effect_boom");
    // The capture already holds a warning about the same clip, so it is cleared to leave only what
    // Play logs.
    capture.Clear();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no clip to play (missing 'Sounds/effect_boom')"));
    // The name of the object is part of the message, so the source with the missing clip can be
    // found.
    EXPECT_TRUE(capture.Contains("AudioEffectObj"));
}

TEST_F(AudioPlayback, ClipsResolveEndingsAndAreShared) {
    const auto wav = AudioClip::Load("Sounds/effect_shoot");
    ASSERT_NE(wav, nullptr);
    // The name is the last part of the path, without folder or ending.
    EXPECT_EQ(wav->GetName(), "effect_shoot");
    EXPECT_FLOAT_EQ(wav->GetLength(), 0.5f);
    // The pointers are compared: a second Load gives the same clip and not another copy.
    EXPECT_EQ(AudioClip::Load("Sounds/effect_shoot"), wav);
    const auto ogg = AudioClip::Load("Sounds/BGM_Start");
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->GetChannels(), 2);
    EXPECT_FLOAT_EQ(ogg->GetLength(), 1.0f);
    // The ending may also be given; without it, both .wav and .ogg files are found.
    EXPECT_NE(AudioClip::Load("Sounds/BGM_Start.ogg"), nullptr);
}

TEST_F(AudioPlayback, AClipSetInCodeAndATemplateSourceBothPlay) {
    AudioSource* source = MakeSource("");
    // 600 samples at 600 a second, so the clip ends on the 60th frame. No file is behind it.
    source->SetClip(AudioClip::Create("beep", 600, 1, 600));  // one second
    source->Play();
    Frames(59);
    EXPECT_TRUE(source->IsPlaying());
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());

    fs::create_directories(m_root / "Prefabs");
    std::ofstream(m_root / "Prefabs" / "effect_hit.json")
        << R"({"name": "effect_hit", "components": [{"type": "AudioSource",
               "fields": {"clip": "Sounds/effect_shoot", "volume": 0.5, "outputAudioMixerGroup": "Effects"}}]})";
    GameObject* prototype = Resources::LoadTemplate("Prefabs/effect_hit");
    ASSERT_NE(prototype, nullptr);
    // The sound is played on the copy, not on the prototype, so the fields from the document must
    // have come across with it.
    GameObject* effect = Object::Instantiate(prototype);
    auto* fromTemplate = effect->GetComponent<AudioSource>();
    ASSERT_NE(fromTemplate, nullptr);
    fromTemplate->Play();
    EXPECT_TRUE(fromTemplate->IsPlaying());
    // The bus and the master are at full volume after the reset, so the 0.5 from the document
    // comes through unchanged.
    EXPECT_FLOAT_EQ(fromTemplate->GetEffectiveVolume(), 0.5f);
    // The bus is named only in the document, and must exist once the source that uses it has
    // played.
    EXPECT_NE(AudioMixer::FindGroup("Effects"), nullptr);
}

TEST_F(AudioPlayback, TheDeviceFactoryChoosesTheBackEnd) {
    int made = 0;
    AudioSystem::SetDeviceFactory([&made] {
        ++made;
        return std::make_unique<SilentAudioDevice>();
    });
    // A new factory does not replace a device already in use, so each change of factory is
    // followed by a reset.
    Engine::Get().Reset();
    AudioSystem::Get();
    AudioSystem::Get();
    // Two calls of Get share one system, so the factory ran once.
    EXPECT_EQ(made, 1);
    // A factory that gives back nothing must not leave the engine without a device; the silent one
    // takes its place.
    AudioSystem::SetDeviceFactory([] { return std::unique_ptr<AudioDevice>(); });
    Engine::Get().Reset();
    // Opened after the reset, so the warning has to come from the call of Get that makes the
    // device.
    LogCapture capture;
    EXPECT_EQ(AudioSystem::Get().GetDevice().Name(), "silent");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "made no device"));
}

}  // namespace
}  // namespace engine::testing

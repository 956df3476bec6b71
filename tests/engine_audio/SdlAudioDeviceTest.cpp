// The desktop back end on SDL's dummy driver (no sound card needed): it opens, decodes
// the generated clips and follows the audio system's voices without complaint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(SdlAudioDevice, PlaysGeneratedClipsThroughTheAudioSystem) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ContentPaths::ResetRoots();
    AudioClip::ClearCache();
    AudioSystem::SetDeviceFactory([] { return std::make_unique<SdlAudioDevice>(); });
    Engine::Get().Reset();
    LogCapture capture;
    {
        auto* device = AudioSystem::Get().GetDeviceAs<SdlAudioDevice>();
        ASSERT_NE(device, nullptr);
        EXPECT_TRUE(device->IsOpen());

        auto* music = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
        music->clip.path = "Sounds/BGM_Start";
        music->loop = true;
        auto* shot = GameObject::Create("AudioEffectObj")->AddComponent<AudioSource>();
        shot->clip.path = "Sounds/effect_shoot";
        music->Play();
        shot->Play();
        shot->SetTime(0.05f);
        music->volume = 0.3f;
        music->Pause();
        Engine::Get().Tick(3);
        music->UnPause();
        Engine::Get().Tick(10);
        EXPECT_FALSE(shot->IsPlaying());
        EXPECT_TRUE(music->IsPlaying());
        music->Stop();
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
    Engine::Get().Reset();
    AudioSystem::SetDeviceFactory({});
    AudioClip::ClearCache();
}

// The streamed voice is read on SDL's audio thread while the main thread pushes, moves
// the clock, pauses and stops it.
TEST(SdlAudioDevice, PlaysAStreamedVoiceThatIsPushedWhileItPlays) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture capture;
    {
        SdlAudioDevice device;
        ASSERT_TRUE(device.IsOpen());
        auto stream = std::make_shared<AudioStream>("track", 1, 22050);
        const std::vector<float> tenth(2205, 0.25f);
        device.StartStream(7, stream, {});
        for (int step = 0; step < 6; ++step) {
            stream->Push(tenth);
            stream->SetPosition(step * 0.1);
            if (step == 2) device.Pause(7);
            if (step == 3) device.Resume(7);
            device.Update(7, {0.5f, 1.0f, false});
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        device.Stop(7);
        EXPECT_EQ(stream.use_count(), 1);  // the device let go of it
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine

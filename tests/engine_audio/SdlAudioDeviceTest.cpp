// The desktop back end on SDL's dummy driver (no sound card needed): it opens, decodes
// the generated clips and follows the audio system's voices without complaint.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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

}  // namespace
}  // namespace engine

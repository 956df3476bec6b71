// Per-frame advance of the playing sources and the choice of back end.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A function-local static is built on first use, so a factory can be set even while other statics
// are still being initialised.
AudioSystem::DeviceFactory& Factory() {
    static AudioSystem::DeviceFactory factory;
    return factory;
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : m_device(std::move(device)) {
    // A null device, from an empty factory or a failed one, becomes the silent device, so
    // GetDevice can dereference without a check.
    if (m_device == nullptr) m_device = std::make_unique<SilentAudioDevice>();
    // A system made while another is current does not replace it, and the destructor clears
    // s_current only for its own system.
    if (s_current == nullptr) s_current = this;
}

AudioSystem::~AudioSystem() {
    // Sources outliving their system play on nothing: they read as stopped.
    for (AudioSource* source : m_sources) {
        if (source == nullptr) continue;
        source->m_voice = 0;
        source->m_playing = false;
        source->m_paused = false;
        source->m_position = 0.0;
    }
    if (s_current == this) s_current = nullptr;
}

AudioSystem& AudioSystem::Get() {
    if (s_current == nullptr) {
        std::unique_ptr<AudioDevice> device;
        if (const DeviceFactory& factory = Factory()) {
            device = factory();
            if (device == nullptr)
                Log::Warning("Audio: the device factory made no device; sound stays silent");
        }
        // The constructor sets s_current during make_shared, which is what makes the return below
        // valid.
        Engine::Get().AddSystem(std::make_shared<AudioSystem>(std::move(device)));
    }
    return *s_current;
}

void AudioSystem::SetDeviceFactory(DeviceFactory factory) {
    Factory() = std::move(factory);
}

void AudioSystem::OnUpdate() {
    Step(Time::UnscaledDeltaTime());
}

void AudioSystem::Step(double unscaledDeltaSeconds) {
    const int frame = Time::FrameCount();
    m_stepping = true;
    // The count is taken before the loop: a source registered from inside Advance is appended
    // behind it and waits for the next step. Indexing, unlike an iterator, survives the vector
    // growing meanwhile.
    const size_t count = m_sources.size();
    for (size_t i = 0; i < count; ++i) {
        AudioSource* source = m_sources[i];
        if (source == nullptr) continue;
        // A sound started during this frame starts sounding now: the frame's time before
        // the call is not part of it.
        if (source->m_startFrame == frame) {
            source->PushSettingsIfChanged();
            continue;
        }
        // False means the source is over. Its slot is nulled, not erased, so the indices after it
        // hold until the sweep below.
        if (!source->Advance(unscaledDeltaSeconds)) m_sources[i] = nullptr;
    }
    m_stepping = false;
    std::erase(m_sources, nullptr);
}

int AudioSystem::Register(AudioSource& source) {
    m_sources.push_back(&source);
    return m_nextVoice++;
}

void AudioSystem::Unregister(const AudioSource& source) {
    const auto found = std::find(m_sources.begin(), m_sources.end(), &source);
    if (found == m_sources.end()) return;
    // Erasing here would shift the sources behind and make the running loop in Step skip one.
    if (m_stepping) {
        *found = nullptr;
    } else {
        m_sources.erase(found);
    }
}

int AudioSystem::PlayingCount() const {
    return static_cast<int>(std::count_if(m_sources.begin(), m_sources.end(), [](const AudioSource* source) {
        return source != nullptr && source->IsPlaying();
    }));
}

}  // namespace engine

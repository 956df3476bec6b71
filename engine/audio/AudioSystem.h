// Keeps the playing sources moving: every frame (Update phase, after every behaviour's
// Update) it advances each playing source by the frame's unscaled time times its pitch
// (sound goes on while the game is paused), ends the sources whose clip is over, wraps
// the looping ones, and passes volume changes (mute, buses, listener) to the back end.
// Made on first use with the back end of the device factory (silent by default) and
// dropped with the engine's systems at Engine::Reset. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;

class AudioSystem final : public EngineSystem {
public:
    using DeviceFactory = std::function<std::unique_ptr<AudioDevice>()>;

    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    // The system of the running engine, added to it on first use.
    static AudioSystem& Get();
    [[nodiscard]] static AudioSystem* Find() { return s_current; }
    // Makes the back end of every system created from now on (the desktop runner sets the
    // SDL device once at start); an empty factory restores the silent device.
    static void SetDeviceFactory(DeviceFactory factory);

    [[nodiscard]] std::string_view Name() const override { return "Audio"; }
    void OnUpdate() override;
    // One step of `unscaledDeltaSeconds` for every source that did not start this frame.
    void Step(double unscaledDeltaSeconds);

    [[nodiscard]] AudioDevice& GetDevice() { return *m_device; }
    // The back end as its own type, or null when it is another one.
    template <typename T>
    [[nodiscard]] T* GetDeviceAs() {
        return dynamic_cast<T*>(m_device.get());
    }

    // Called by AudioSource: a playing (or paused) source is registered, a stopped one is not.
    int Register(AudioSource& source);
    void Unregister(const AudioSource& source);
    // A voice for sound played outside the sources (a video's streamed track); its owner
    // drives it on the device itself and stops it before the system goes.
    int ReserveVoice() { return m_nextVoice++; }
    [[nodiscard]] int PlayingCount() const;

private:
    static inline AudioSystem* s_current = nullptr;

    std::unique_ptr<AudioDevice> m_device;
    std::vector<AudioSource*> m_sources;  // null where one left during a step
    bool m_stepping = false;
    int m_nextVoice = 1;
};

}  // namespace engine

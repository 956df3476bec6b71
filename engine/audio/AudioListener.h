// The ears of the scene: one per game, on the object that plays the music. Its volume
// scales every sound. A second enabled listener is reported, as only one makes sense.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class AudioListener final : public Behaviour {
public:
    ~AudioListener() override;

    // 0 to 1, applied to every source; kept across scenes.
    static void SetVolume(float volume);
    [[nodiscard]] static float GetVolume() { return s_volume; }
    // Enabled listeners on active objects.
    [[nodiscard]] static int GetActiveCount() { return s_active; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Uncount();

    bool m_counted = false;  // between OnEnable and OnDisable (an engine reset skips OnDisable)
    static inline float s_volume = 1.0f;
    static inline int s_active = 0;
};

ENGINE_COMPONENT(AudioListener, Behaviour);

}  // namespace engine

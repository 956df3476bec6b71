// Listener count and global volume.
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// Holds the one global volume and counts the enabled listeners, so that a surplus one is reported.
void AudioListener::SetVolume(float volume) {
    s_volume = std::clamp(volume, 0.0f, 1.0f);
}

AudioListener::~AudioListener() {
    Uncount();
}

// OnDisable and the destructor both come here; the flag lets only the first of them lower the
// count.
void AudioListener::Uncount() {
    if (!m_counted) return;
    m_counted = false;
    --s_active;
}

void AudioListener::OnEnable() {
    m_counted = true;
    ++s_active;
    if (s_active > 1) {
        Log::Warning("There are {} audio listeners; '{}' is one too many (keep one in the scene)", s_active,
                     GetName());
    }
}

void AudioListener::OnDisable() {
    Uncount();
}

}  // namespace engine

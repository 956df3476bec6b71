// Volume of a bus chain.
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

namespace engine {

// Multiplies the clamped volumes up the parent chain: a group at 0.5 under a master at 0.8 gives
// 0.4.
float AudioMixerGroup::GetEffectiveVolume() const {
    float result = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->m_parent.get()) {
        if (group->mute) return 0.0f;
        result *= std::clamp(group->volume, 0.0f, 1.0f);
    }
    return result;
}

}  // namespace engine

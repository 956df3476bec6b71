// Which clip events a step of playback passed, shared by the animator and the clip player.
#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine::detail {

// Frame deltas are floats summed many times: a time this close to a key point has reached it.
inline constexpr double kClipTimeTolerance = 1e-6;

struct PassedEvent {
    const AnimationEvent* event = nullptr;
    int state = -1;
};

// Appends the events of `clip` whose times lie in the stepped interval, in playing order.
// Times are clip seconds, unwrapped on loops. Going forward the interval is (from, to]
// ([from, to] when `fresh`, so an event at the very start fires, but not an end event that
// sits there); backwards it is [to, from). Each event fires once per pass of the clip; a clip
// without length fires all its events on its first step.
void CollectClipEvents(const AnimationClip& clip, int state, double from, double to, bool fresh,
                       std::vector<PassedEvent>& passed);

}  // namespace engine::detail

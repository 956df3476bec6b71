// Event windows over clip time, once per pass on loops.
#include "engine/anim/detail/ClipEvents.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void CollectClipEvents(const AnimationClip& clip, int state, double from, double to, bool fresh,
                       std::vector<PassedEvent>& passed) {
    if (clip.events.empty()) return;
    const double length = clip.length;
    if (length <= kClipTimeTolerance) {
        // A clip without length is over as soon as it starts: its events fire once.
        if (fresh) {
            for (const AnimationEvent& event : clip.events) passed.push_back({&event, state});
        }
        return;
    }
    if (from == to) return;
    const bool forward = to > from;
    const auto inside = [&](double t) {
        if (forward)
            return (fresh ? t >= from - kClipTimeTolerance : t > from + kClipTimeTolerance) &&
                   t <= to + kClipTimeTolerance;
        return t >= to - kClipTimeTolerance && t < from - kClipTimeTolerance;
    };
    const bool loops = clip.loop && length > 0.0;
    long long low = 0;
    long long high = 0;
    if (loops) {
        low = static_cast<long long>(std::floor(std::min(from, to) / length)) - 1;
        high = static_cast<long long>(std::floor(std::max(from, to) / length));
    }
    const auto visit = [&](long long pass, const AnimationEvent& event) {
        const double time = static_cast<double>(pass) * (loops ? length : 0.0) + event.time;
        if (!inside(time)) return;
        // Starting at a point, only events of the pass that begins there belong to it: an
        // end event sitting on the start point belongs to a pass that never played.
        const bool atStart = fresh && std::abs(time - from) <= kClipTimeTolerance;
        if (atStart && event.time >= length - kClipTimeTolerance) return;
        passed.push_back({&event, state});
    };
    if (forward) {
        for (long long pass = low; pass <= high; ++pass) {
            for (const AnimationEvent& event : clip.events) visit(pass, event);
        }
    } else {
        for (long long pass = high; pass >= low; --pass) {
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) visit(pass, *it);
        }
    }
}

}  // namespace engine::detail

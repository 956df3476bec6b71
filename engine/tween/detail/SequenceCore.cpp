// Children are placed only when their clamped time changes, so a finished child stops
// writing its property and other code may take it over for the rest of the sequence.
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::detail {

void SequenceCore::Extend(double end) {
    m_contentEnd = std::max(m_contentEnd, end);
    SetDuration(m_contentEnd);
}

void SequenceCore::AddTween(double atSeconds, std::unique_ptr<TweenCore> child) {
    if (child->loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    const double start = std::max(0.0, atSeconds);
    const double end = start + child->TotalDuration();
    Extend(end);
    m_items.push_back({start, end, std::move(child), {}});
}

void SequenceCore::AddCallback(double atSeconds, std::function<void()> callback) {
    const double at = std::max(0.0, atSeconds);
    m_items.push_back({at, at, nullptr, std::move(callback)});
    Extend(at);
}

void SequenceCore::AddInterval(double seconds) {
    Extend(m_contentEnd + std::max(0.0, seconds));
}

bool SequenceCore::HasTarget(const Object* object) const {
    if (TweenCore::HasTarget(object)) {
        return true;
    }
    return std::any_of(m_items.begin(), m_items.end(), [object](const Item& item) {
        return item.tween != nullptr && item.tween->HasTarget(object);
    });
}

bool SequenceCore::Place(Item& item, double loopTime, bool forward) {
    if (item.callback) {
        const double at = item.start;
        const bool crossed =
            forward ? (m_previous < at && at <= loopTime) : (loopTime <= at && at < m_previous);
        if (crossed) {
            Invoke(item.callback, "sequence");
        }
        return true;
    }
    TweenCore& child = *item.tween;
    const double childTime = loopTime - item.start;
    if (childTime < 0.0 && (forward || !child.IsStarted())) {
        return true;  // not reached yet in this loop
    }
    const double clamped =
        loopTime >= item.end ? child.TotalDuration() : std::clamp(childTime, 0.0, child.TotalDuration());
    if (clamped == child.LastPlacedTime()) {
        return true;
    }
    return child.StepTo(clamped);
}

bool SequenceCore::ApplyLoopTime(double loopTime) {
    if (IsTargetGone()) {
        return false;
    }
    const bool forward = loopTime >= m_previous;
    // A callback or a child's completion may kill the sequence: nothing after it runs then.
    if (forward) {
        for (Item& item : m_items) {
            if (!Place(item, loopTime, true)) {
                return false;
            }
            if (IsKilled()) {
                return true;
            }
        }
    } else {
        for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
            if (!Place(*it, loopTime, false)) {
                return false;
            }
            if (IsKilled()) {
                return true;
            }
        }
    }
    m_previous = loopTime;
    return true;
}

void SequenceCore::OnLoopStarted() {
    if (loopType != LoopType::Restart) {
        return;
    }
    // Back to the start in reverse order, so the first child's start values are what shows.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->tween != nullptr && it->tween->IsStarted()) {
            it->tween->StepTo(0.0);
            if (IsKilled()) {
                return;
            }
        }
    }
    m_previous = -1.0;
}

}  // namespace engine::detail

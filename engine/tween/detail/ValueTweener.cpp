// The graphic pointer is only touched after the base checked that its owner's handle
// still resolves, so a destroyed graphic is never called.
#include "engine/tween/detail/ValueTweener.h"

#include "engine/core/Object.h"

namespace engine::detail {

// Drives a graphic's colour or a float held by callbacks from the value found at the start to a
// fixed end. In both tweeners Capture reads the start once the delay is over and ApplyLoopTime
// writes the eased blend, each first giving up when the linked object is gone.
ColorTweener::ColorTweener(const Object& owner, ITweenColorTarget& graphic, Color end, bool alphaOnly,
                           float durationSeconds)
    : TweenCore(durationSeconds), m_graphic(&graphic), m_end(end), m_alphaOnly(alphaOnly) {
    SetTarget(&owner);
}

bool ColorTweener::Capture() {
    if (IsTargetGone()) {
        return false;
    }
    m_start = m_graphic->GetTweenColor();
    return true;
}

bool ColorTweener::ApplyLoopTime(double loopTime) {
    if (IsTargetGone()) {
        return false;
    }
    const float e = EasedFactor(loopTime);
    if (m_alphaOnly) {
        // The current colour is read back and only its alpha replaced, so rgb changes made during
        // the tween survive.
        Color color = m_graphic->GetTweenColor();
        color.a = m_start.a + (m_end.a - m_start.a) * e;
        m_graphic->SetTweenColor(color);
    } else {
        m_graphic->SetTweenColor(Color::LerpUnclamped(m_start, m_end, e));
    }
    return true;
}

// Links no object, so the checks for a gone target matter only once SetTarget was called with one.
FloatTweener::FloatTweener(std::function<float()> getter, std::function<void(float)> setter, float end,
                           float durationSeconds)
    : TweenCore(durationSeconds), m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(end) {}

bool FloatTweener::Capture() {
    if (IsTargetGone()) {
        return false;
    }
    // Without a getter the blend starts from 0.
    m_start = m_getter ? m_getter() : 0.0f;
    return true;
}

bool FloatTweener::ApplyLoopTime(double loopTime) {
    if (IsTargetGone()) {
        return false;
    }
    if (m_setter) {
        m_setter(m_start + (m_end - m_start) * EasedFactor(loopTime));
    }
    return true;
}

}  // namespace engine::detail

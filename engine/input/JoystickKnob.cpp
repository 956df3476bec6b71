// The knob follows the frame's latched touches. It refreshes once per frame, either in
// its own Update or on the first read, whichever comes first, so readers that update
// before the knob still see this frame's value and no press is missed. Only a pointer
// that was not down at the previous refresh can grab the knob: a finger held through a
// disable, or slid in from outside the area, never does.
#include "engine/input/JoystickKnob.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

Vector2 JoystickKnob::GetValue() {
    Refresh();
    return m_value;
}

bool JoystickKnob::IsDragging() {
    Refresh();
    return m_pointerId >= 0;
}

int JoystickKnob::GetPointerId() {
    Refresh();
    return m_pointerId;
}

void JoystickKnob::Update() {
    Refresh();
}

void JoystickKnob::OnDisable() {
    // The pointers seen down are kept, so that one held through the disable cannot grab.
    Release();
    m_refreshedFrame = -1;
}

void JoystickKnob::Release() {
    m_pointerId = -1;
    m_value = Vector2::Zero();
}

bool JoystickKnob::WasDown(int pointerId) const {
    for (int id : m_downBefore) {
        if (id == pointerId) {
            return true;
        }
    }
    return false;
}

void JoystickKnob::Grab() {
    const Rect area = GetArea();
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase == TouchPhase::Began && !WasDown(touch.fingerId) && area.Contains(touch.position)) {
            m_pointerId = touch.fingerId;
            return;
        }
    }
}

void JoystickKnob::Refresh() {
    if (!IsActiveAndEnabled()) {
        Release();
        return;
    }
    const int frame = Time::FrameCount();
    if (frame == m_refreshedFrame) {
        return;
    }
    m_refreshedFrame = frame;

    if (m_pointerId < 0) {
        Grab();
    }
    m_downBefore.clear();
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            m_downBefore.push_back(touch.fingerId);
        }
    }
    if (m_pointerId < 0) {
        return;
    }
    const Touch* touch = Input::FindTouch(m_pointerId);
    if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
        Release();
        return;
    }
    const float reach = radius > 0.0f ? radius : 1.0f;
    m_value = Vector2::ClampMagnitude((touch->position - center) / reach, 1.0f);
}

}  // namespace engine

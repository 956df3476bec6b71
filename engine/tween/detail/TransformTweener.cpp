// One switch over the property keeps each step to a handle look-up, an ease and a
// setter call. A jump moves along the straight line and adds one parabola per arc, so
// each arc peaks `power` above the line halfway through it.
#include "engine/tween/detail/TransformTweener.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

// Blends one transform's position, scale or rotation from the value it holds when the tween starts
// to a fixed end. Init stores the end and links the transform; after the delay the base calls
// Capture, which records the start, and ApplyLoopTime then writes the blend for each point placed.
// One-axis properties keep their numbers in the x of m_start and m_end. SetJump has to follow
// Init, which puts the jump back to no height and one arc.
TransformTweener::TransformTweener(Transform& transform, TransformProperty property, Vector3 end,
                                   float durationSeconds)
    : TweenCore(durationSeconds) {
    Init(transform, property, end, durationSeconds);
}

void TransformTweener::Init(Transform& transform, TransformProperty property, Vector3 end,
                            float durationSeconds) {
    // Has to come before SetTarget below, because the reset clears the target. It also restores
    // the default ease, delay and loops, so a caller's settings belong after Init.
    ResetForReuse(durationSeconds);
    m_transform = &transform;
    m_property = property;
    m_start = Vector3::Zero();
    m_end = end;
    m_jumpPower = 0.0f;
    m_jumps = 1;
    SetTarget(&transform);
}

void TransformTweener::SetJump(float power, int jumps) {
    m_jumpPower = power;
    // At least one arc: with 0 the phase in ApplyLoopTime would stay 0 and the jump would be a
    // flat slide.
    m_jumps = std::max(1, jumps);
}

// Reads the start from the same space that ApplyLoopTime writes, world or local. Returning false
// leaves the tween unstarted, and Advance then kills it.
bool TransformTweener::Capture() {
    Transform* transform = m_transform.Get();
    if (transform == nullptr) {
        return false;
    }
    switch (m_property) {
        case TransformProperty::Position:
        case TransformProperty::Jump:
            m_start = transform->GetPosition();
            break;
        case TransformProperty::LocalPosition:
            m_start = transform->GetLocalPosition();
            break;
        case TransformProperty::LocalX:
            m_start.x = transform->GetLocalPosition().x;
            break;
        case TransformProperty::LocalY:
            // The y value goes into x, since ApplyLoopTime blends m_start.x with m_end.x whatever
            // the axis; z and the single scales do the same.
            m_start.x = transform->GetLocalPosition().y;
            break;
        case TransformProperty::LocalZ:
            m_start.x = transform->GetLocalPosition().z;
            break;
        case TransformProperty::LocalScale:
            m_start = transform->GetLocalScale();
            break;
        case TransformProperty::ScaleX:
            m_start.x = transform->GetLocalScale().x;
            break;
        case TransformProperty::ScaleY:
            m_start.x = transform->GetLocalScale().y;
            break;
        case TransformProperty::ScaleZ:
            m_start.x = transform->GetLocalScale().z;
            break;
        case TransformProperty::Rotation:
            m_startRotation = transform->GetRotation();
            // Converted here once, so that each step only interpolates between two ready
            // quaternions.
            m_endRotation = Quaternion::Euler(m_end);
            break;
        case TransformProperty::LocalRotation:
            m_startRotation = transform->GetLocalRotation();
            m_endRotation = Quaternion::Euler(m_end);
            break;
    }
    return true;
}

bool TransformTweener::ApplyLoopTime(double loopTime) {
    Transform* transform = m_transform.Get();
    if (transform == nullptr) {
        return false;
    }
    // Linked to another object as well (SetTarget): that one must live too.
    if (Target().Index() != m_transform.Index() && IsTargetGone()) {
        return false;
    }
    const float e = EasedFactor(loopTime);
    // Only the one-axis cases use this. From 2 to 10 at e = 0.25 it gives 2 + 8 * 0.25 = 4.
    const float single = m_start.x + (m_end.x - m_start.x) * e;
    switch (m_property) {
        case TransformProperty::Position:
            transform->SetPosition(Vector3::LerpUnclamped(m_start, m_end, e));
            break;
        case TransformProperty::LocalPosition:
            transform->SetLocalPosition(Vector3::LerpUnclamped(m_start, m_end, e));
            break;
        case TransformProperty::LocalX:
        case TransformProperty::LocalY:
        case TransformProperty::LocalZ: {
            // Read afresh each step, so the other two axes keep what other tweens or code gave
            // them.
            Vector3 local = transform->GetLocalPosition();
            // The distance from LocalX is the axis index: LocalY gives 1, the y. The three
            // enumerators must stay adjacent and in x, y, z order.
            local[static_cast<int>(m_property) - static_cast<int>(TransformProperty::LocalX)] = single;
            transform->SetLocalPosition(local);
            break;
        }
        case TransformProperty::Jump: {
            const float arcs = e * static_cast<float>(m_jumps);
            const float phase = arcs - std::floor(arcs);
            // The parabola 4p(1 - p) is 0 at both ends of an arc and 1 in its middle. With two
            // jumps, e = 0.25 gives arcs 0.5, phase 0.5 and the full power; e = 0.5 gives phase 0,
            // a touch of the line. From e = 1 on the lift is held at 0, so an ease that overshoots
            // starts no extra arc.
            const float lift = e >= 1.0f ? 0.0f : 4.0f * m_jumpPower * phase * (1.0f - phase);
            transform->SetPosition(Vector3::LerpUnclamped(m_start, m_end, e) + Vector3(0.0f, lift, 0.0f));
            break;
        }
        case TransformProperty::LocalScale:
            transform->SetLocalScale(Vector3::LerpUnclamped(m_start, m_end, e));
            break;
        case TransformProperty::ScaleX:
        case TransformProperty::ScaleY:
        case TransformProperty::ScaleZ: {
            Vector3 scale = transform->GetLocalScale();
            // Same indexing as for the local axes: ScaleX, ScaleY and ScaleZ must stay adjacent
            // and in that order.
            scale[static_cast<int>(m_property) - static_cast<int>(TransformProperty::ScaleX)] = single;
            transform->SetLocalScale(scale);
            break;
        }
        case TransformProperty::Rotation:
            transform->SetRotation(Quaternion::SlerpUnclamped(m_startRotation, m_endRotation, e));
            break;
        case TransformProperty::LocalRotation:
            transform->SetLocalRotation(Quaternion::SlerpUnclamped(m_startRotation, m_endRotation, e));
            break;
    }
    return true;
}

}  // namespace engine::detail

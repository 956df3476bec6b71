// Tweens of a transform's placement: position (world or local, all axes or one local
// axis), jumps, local scale (all axes or one) and rotation (world or local).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

enum class TransformProperty {
    Position,
    LocalPosition,
    LocalX,
    LocalY,
    LocalZ,
    Jump,
    LocalScale,
    ScaleX,
    ScaleY,
    ScaleZ,
    Rotation,
    LocalRotation,
};

class TransformTweener final : public TweenCore {
public:
    // `end` is the target value: a position, a scale, Euler angles in degrees, or the
    // single axis value in end.x for the one-axis properties.
    TransformTweener(Transform& transform, TransformProperty property, Vector3 end, float durationSeconds);
    // Makes a pooled tweener a fresh one with these values.
    void Init(Transform& transform, TransformProperty property, Vector3 end, float durationSeconds);
    // A jump to `end` (world position) with `jumps` arcs `power` units high above the line.
    void SetJump(float power, int jumps);

protected:
    bool Capture() override;
    bool ApplyLoopTime(double loopTime) override;

private:
    Handle<Transform> m_transform;
    TransformProperty m_property;
    Vector3 m_start;
    Vector3 m_end;
    Quaternion m_startRotation;
    Quaternion m_endRotation;
    float m_jumpPower = 0.0f;
    int m_jumps = 1;
};

}  // namespace engine::detail

// Vector3 operations that need square roots, trigonometry or branches.
#include "engine/math/Vector3.h"

#include <cstdio>

#include "engine/math/Quaternion.h"

namespace engine {

namespace {

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(Vector3 v) {
    // Works out to (0, v.z, -v.y), which vanishes when v lies along x; the squared-length test
    // then falls back to Up, which is at right angles to x.
    const Vector3 candidate = Vector3::Cross(v, Vector3::Right());
    if (candidate.SqrMagnitude() > 1e-6f) return candidate.Normalized();
    return Vector3::Cross(v, Vector3::Up()).Normalized();
}

}  // namespace

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? Vector3(x / length, y / length, z / length) : Zero();
}

std::string Vector3::ToString() const {
    char text[96];
    // snprintf stops at the buffer size, so huge components lose their tail instead of overrunning
    // text.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", x, y, z);
    return text;
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    // Without two directions there is no arc to follow.
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);

    const Vector3 directionA = a / lengthA;
    const Vector3 directionB = b / lengthB;
    // Rounding can push the dot slightly past 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Such a small angle gives no reliable rotation axis, so the directions are blended linearly
    // and brought back to unit length.
    if (angle < 1e-6f) return LerpUnclamped(directionA, directionB, t).Normalized() * length;

    Vector3 axis = Cross(directionA, directionB);
    // Opposite directions: every great circle through both works; pick a stable one.
    axis = axis.SqrMagnitude() > 1e-12f ? axis.Normalized() : AnyPerpendicular(directionA);
    // AngleAxis takes degrees. For a = (2, 0, 0), b = (0, 4, 0), t = 0.5 this turns 45 degrees at
    // length 3, giving about (2.12, 2.12, 0).
    return Quaternion::AngleAxis(angle * t * Mathf::Rad2Deg, axis) * directionA * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 offset = target - current;
    const float sqrDistance = offset.SqrMagnitude();
    // The zero test prevents a division by zero below. A negative delta skips the snap, since
    // squaring would lose its sign, and moves away from target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + offset / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthCurrent = current.Magnitude();
    const float lengthTarget = target.Magnitude();
    if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);

    const float angle = Angle(current, target) * Mathf::Deg2Rad;
    const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    if (angle < 1e-6f) return target / lengthTarget * length;
    // A 90 degree gap is 1.571 radians, so a limit of 0.524 gives about a third, or 30 degrees.
    // The cap at 1 prevents overshoot.
    const float fraction = Mathf::Min(1.0f, maxRadiansDelta / angle);
    // Unit inputs keep the slerp at length 1, so only the separately stepped length scales the
    // result.
    return SlerpUnclamped(current / lengthCurrent, target / lengthTarget, fraction) * length;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // atan2 of sine and cosine keeps small angles exact where acos of a dot would round to 0.
    return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot is used, so axis need not be unit length.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = Dot(onNormal, onNormal);
    if (sqrLength < 1e-15f) return Zero();
    // Dividing by the squared length spares a square root: (3, 4, 0) onto (2, 0, 0) gives 6 / 4 =
    // 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // A near-zero normal projects to zero, leaving v unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    // Zero vectors return here, so the division below has a nonzero length.
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

}  // namespace engine

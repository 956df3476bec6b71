// Unit quaternion rotations in the left-handed, y-up world. Angles are degrees; a
// positive angle turns clockwise seen from the tip of the axis looking back at the
// origin, the left-hand rule (AngleAxis(90, Up()) * Forward() == Right()).
#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees about z, then x about x, then y about y (world axes):
    // Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0, z).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Angles that Euler() turns back into this rotation, each in [0, 360). At x = 90 or
    // 270 (gimbal lock) the whole turn about the vertical goes into y and z is 0.
    [[nodiscard]] Vector3 EulerAngles() const;

    // angleDegrees about axis (any non-zero length); identity for a zero axis.
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    // angle in [0, 360]; axis (1, 0, 0) for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    // Rotation whose Forward() maps to forward and whose Up() leans toward up. Identity
    // for a zero forward; when forward and up are parallel the shortest turn from
    // Forward() to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest rotation that turns direction from into direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Spherical interpolation along the shorter arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc: cheaper, not constant speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from toward to by at most maxDegreesDelta, without overshooting.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Inverse(Quaternion q);
    // Angle in degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Unit length; identity when the quaternion is too short to normalise.
    static Quaternion Normalize(Quaternion q);
    [[nodiscard]] Quaternion Normalized() const { return Normalize(*this); }
    // "(x, y, z, w)" with five decimals.
    [[nodiscard]] std::string ToString() const;
};

// Composition: (a * b) * v == a * (b * v), so b is applied first.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates v.
Vector3 operator*(Quaternion q, Vector3 v);
// Approximate: the same rotation within about 0.16 degrees (q and -q are not equal).
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 0.999999f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

}  // namespace engine

// Quaternion construction from angles, axes and directions, interpolation, and the
// conversion back to Euler angles that stays well behaved at gimbal lock.
#include "engine/math/Quaternion.h"

#include <cstdio>

namespace engine {

namespace {

// Below this cosine of the x angle (about 0.006 degrees from straight up or down) the
// y and z turns are one and the same, so the whole of it is given to y.
constexpr float kGimbalCosine = 1e-4f;

// Radians to degrees in [0, 360), never -0 and never 360 after rounding.
float WrapDegrees(float radians) {
    float degrees = radians * Mathf::Rad2Deg;
    if (degrees < 0.0f) degrees += 360.0f;
    if (degrees >= 360.0f) degrees -= 360.0f;
    return degrees + 0.0f;
}

// The rotation whose matrix has the given orthonormal columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest component's square root to keep the result accurate.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalize(*this);
    // The rotation matrix R = Ry * Rx * Rz, only the entries needed.
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    // R12 = -sin(x) and the length of (R10, R11) is cos(x) >= 0.
    const float cosX = std::sqrt(r10 * r10 + r11 * r11);
    const float angleX = std::atan2(-r12, cosX);
    const float angleY = cosX > kGimbalCosine ? std::atan2(r02, r22) : std::atan2(-r20, r00);

    // z from what is left once y and x are undone, (Ry * Rx)^T * R, so that z makes up
    // for any rounding in y; at gimbal lock this leaves z at 0.
    const float sx = std::sin(angleX), cx = std::cos(angleX);
    const float sy = std::sin(angleY), cy = std::cos(angleY);
    const float cosZ = cy * r00 - sy * r20;
    const float sinZ = sy * sx * r00 + cx * r10 + cy * sx * r20;
    const float angleZ = std::atan2(sinZ, cosZ);
    return {WrapDegrees(angleX), WrapDegrees(angleY), WrapDegrees(angleZ)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    angle = 2.0f * std::atan2(sinHalf, q.w) * Mathf::Rad2Deg;
    if (sinHalf < 1e-7f) {
        axis = Vector3::Right();
        return;
    }
    axis = {q.x / sinHalf, q.y / sinHalf, q.z / sinHalf};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 zAxis = forward.Normalized();
    if (zAxis.SqrMagnitude() == 0.0f) return Identity();
    const Vector3 xAxis = Vector3::Cross(up, zAxis).Normalized();
    if (xAxis.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), zAxis);
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Half a turn about any axis at right angles to from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    // |a x b| : (1 + a.b) is sin(theta) : (1 + cos(theta)) = sin(theta / 2) : cos(theta / 2),
    // so normalising (a x b, 1 + a.b) gives the rotation without any trigonometry.
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + cosine});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // Nearly equal rotations: sin(theta) vanishes and linear weights are exact enough.
    if (cosine < 0.9999f) {
        const float theta = std::acos(Mathf::Min(cosine, 1.0f));
        const float sinTheta = std::sin(theta);
        weightA = std::sin((1.0f - t) * theta) / sinTheta;
        weightB = std::sin(t * theta) / sinTheta;
    }
    return Normalize({weightA * a.x + weightB * b.x, weightA * a.y + weightB * b.y,
                      weightA * a.z + weightB * b.z, weightA * a.w + weightB * b.w});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize(
        {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength < Mathf::Epsilon) return Identity();
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The angle of the rotation taking a to b, read with atan2 so small angles stay exact.
    const Quaternion delta = Normalize(Inverse(a) * b);
    const float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    return 2.0f * std::atan2(sinHalf, std::fabs(delta.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (length < 1e-15f) return Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

std::string Quaternion::ToString() const {
    char text[128];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return text;
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + w * t + u x t with t = 2 (u x v): the sandwich q v q^-1 for a unit q.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

}  // namespace engine

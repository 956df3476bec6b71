// 4x4 matrix for transforms and projections, stored column-major (m[col * 4 + row])
// and applied to column vectors: M * v. Views are left-handed: the camera looks down +z.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};  // column-major; all zero by default

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
            column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    static constexpr Matrix4x4 Identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    static constexpr Matrix4x4 Zero() { return {}; }

    // Scale first, then rotate, then translate: a child's local-to-parent matrix.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // View space (left-handed, +z forward) to clip space; after the divide, visible points
    // have x, y, z in [-1, 1] with z = -1 at near and +1 at far. fovDegrees is vertical.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // Box [left, right] x [bottom, top] x [zNear, zFar] of view space to [-1, 1] on each axis.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Places an object at from whose +z faces to, +y leaning toward up: TRS(from,
    // LookRotation(to - from, up), One()). Its Inverse() is a camera's world-to-view matrix.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    [[nodiscard]] constexpr float Get(int row, int column) const { return m[column * 4 + row]; }
    constexpr void Set(int row, int column, float value) { m[column * 4 + row] = value; }
    [[nodiscard]] constexpr Vector4 GetColumn(int column) const {
        return {m[column * 4], m[column * 4 + 1], m[column * 4 + 2], m[column * 4 + 3]};
    }
    [[nodiscard]] constexpr Vector4 GetRow(int row) const {
        return {m[row], m[4 + row], m[8 + row], m[12 + row]};
    }
    constexpr void SetColumn(int column, Vector4 v) {
        m[column * 4] = v.x;
        m[column * 4 + 1] = v.y;
        m[column * 4 + 2] = v.z;
        m[column * 4 + 3] = v.w;
    }
    constexpr void SetRow(int row, Vector4 v) {
        m[row] = v.x;
        m[4 + row] = v.y;
        m[8 + row] = v.z;
        m[12 + row] = v.w;
    }

    [[nodiscard]] Matrix4x4 Transpose() const;
    // The zero matrix when this one is singular.
    [[nodiscard]] Matrix4x4 Inverse() const;
    [[nodiscard]] float Determinant() const;

    // Full transform with the perspective divide; a point on the w = 0 plane comes back
    // undivided rather than as infinities.
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (ignores the bottom row): faster for TRS matrices.
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only, for directions.
    [[nodiscard]] Vector3 MultiplyVector(Vector3 vector) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

}  // namespace engine

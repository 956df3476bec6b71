// Matrix4x4 builders (transforms, left-handed projections), products and the
// general inverse used for world-to-local and screen-to-world conversions.
#include "engine/math/Matrix4x4.h"

namespace engine {

namespace {

// The 2x2 minors of the top two rows (s) and of the bottom two rows (c): the
// determinant and the inverse are both built from them (Laplace expansion).
struct Minors {
    // Suffixes 0 to 5 stand for the column pairs (0,1), (0,2), (0,3), (1,2), (1,3), (2,3), in both
    // s and c.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    // The braces fill the fields in declaration order, so reordering either list alone would
    // silently mix up the minors.
    static Minors Of(const Matrix4x4& a) {
        return {a.Get(0, 0) * a.Get(1, 1) - a.Get(1, 0) * a.Get(0, 1),
                a.Get(0, 0) * a.Get(1, 2) - a.Get(1, 0) * a.Get(0, 2),
                a.Get(0, 0) * a.Get(1, 3) - a.Get(1, 0) * a.Get(0, 3),
                a.Get(0, 1) * a.Get(1, 2) - a.Get(1, 1) * a.Get(0, 2),
                a.Get(0, 1) * a.Get(1, 3) - a.Get(1, 1) * a.Get(0, 3),
                a.Get(0, 2) * a.Get(1, 3) - a.Get(1, 2) * a.Get(0, 3),
                a.Get(2, 0) * a.Get(3, 1) - a.Get(3, 0) * a.Get(2, 1),
                a.Get(2, 0) * a.Get(3, 2) - a.Get(3, 0) * a.Get(2, 2),
                a.Get(2, 0) * a.Get(3, 3) - a.Get(3, 0) * a.Get(2, 3),
                a.Get(2, 1) * a.Get(3, 2) - a.Get(3, 1) * a.Get(2, 2),
                a.Get(2, 1) * a.Get(3, 3) - a.Get(3, 1) * a.Get(2, 3),
                a.Get(2, 2) * a.Get(3, 3) - a.Get(3, 2) * a.Get(2, 3)};
    }
    // Each s is paired with the c of the two columns it leaves out, e.g. s1 (0,2) with c4 (1,3).
    // The sign is the parity of that column order: 0,2,1,3 is one swap, hence minus.
    [[nodiscard]] float Determinant() const {
        return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    }
};

}  // namespace

// Scaling the rotation's columns gives Rotate * Scale without a full matrix product. A zero scale
// component leaves a zero column, and Inverse then returns Zero.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Matrix4x4 r = Rotate(rotation);
    return {r.GetColumn(0) * scale.x, r.GetColumn(1) * scale.y, r.GetColumn(2) * scale.z,
            Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 result = Identity();
    result.SetColumn(3, Vector4(offset, 1.0f));
    return result;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    // The formulas below hold for a unit quaternion only; another length would bring scale or
    // shear into the matrix.
    const Quaternion q = Quaternion::Normalize(rotation);
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each brace is a column, not a row. Half a right angle about y has y = w = 0.7071, so yy = wy
    // = 0.5 and the third column becomes (1, 0, 0): +z turns to +x.
    return {{1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f},
            {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f},
            {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return {{scale.x, 0.0f, 0.0f, 0.0f},
            {0.0f, scale.y, 0.0f, 0.0f},
            {0.0f, 0.0f, scale.z, 0.0f},
            {0.0f, 0.0f, 0.0f, 1.0f}};
}

// Needs zFar different from zNear and zNear above 0: at zNear = 0 the z and w rows coincide, so
// every depth divides to 1 and the matrix has no inverse.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 90 degrees gives 1, and a narrower view gives a larger
    // factor.
    const float focal = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 result;
    result.Set(0, 0, focal / aspect);
    result.Set(1, 1, focal);
    // With zNear = 1 and zFar = 3 these two entries are 2 and -3: z = 1 gives -1 / 1 = -1, and z =
    // 3 gives 3 / 3 = 1.
    result.Set(2, 2, (zFar + zNear) / depth);
    result.Set(2, 3, -2.0f * zFar * zNear / depth);
    // w = view z: the camera looks down +z.
    result.Set(3, 2, 1.0f);
    return result;
}

// Opposite sides must differ, since each extent is a divisor. For left = 0 and right = 800, x
// becomes x / 400 - 1, so 0 maps to -1 and 800 to 1. The bottom row stays that of the identity, so
// w remains 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = Identity();
    result.Set(0, 0, 2.0f / (right - left));
    result.Set(1, 1, 2.0f / (top - bottom));
    result.Set(2, 2, 2.0f / (zFar - zNear));
    result.Set(0, 3, -(right + left) / (right - left));
    result.Set(1, 3, -(top + bottom) / (top - bottom));
    result.Set(2, 3, -(zFar + zNear) / (zFar - zNear));
    return result;
}

// When from equals to, LookRotation yields the identity, leaving a plain translation.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::One());
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) result.SetColumn(row, GetRow(row));
    return result;
}

float Matrix4x4::Determinant() const {
    return Minors::Of(*this).Determinant();
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Minors n = Minors::Of(*this);
    const float det = n.Determinant();
    // The test is for exact zero because a small determinant can be legitimate: a uniform scale of
    // 0.001 gives 1e-9. The second check catches overflow and NaN inputs.
    if (det == 0.0f || !std::isfinite(det)) return Zero();
    const float k = 1.0f / det;
    const float a00 = Get(0, 0), a01 = Get(0, 1), a02 = Get(0, 2), a03 = Get(0, 3);
    const float a10 = Get(1, 0), a11 = Get(1, 1), a12 = Get(1, 2), a13 = Get(1, 3);
    const float a20 = Get(2, 0), a21 = Get(2, 1), a22 = Get(2, 2), a23 = Get(2, 3);
    const float a30 = Get(3, 0), a31 = Get(3, 1), a32 = Get(3, 2), a33 = Get(3, 3);
    const float s0 = n.s0, s1 = n.s1, s2 = n.s2, s3 = n.s3, s4 = n.s4, s5 = n.s5;
    const float c0 = n.c0, c1 = n.c1, c2 = n.c2, c3 = n.c3, c4 = n.c4, c5 = n.c5;

    // Adjugate over determinant, written row by row.
    Matrix4x4 r;
    // Row i of the result never reads column i of the source. Its first two columns combine
    // top-row entries with c, the last two bottom-row entries with s. For a translation by 5 along
    // x, s4 is -5 and r(0, 3) comes out as -5.
    r.Set(0, 0, (a11 * c5 - a12 * c4 + a13 * c3) * k);
    r.Set(0, 1, (-a01 * c5 + a02 * c4 - a03 * c3) * k);
    r.Set(0, 2, (a31 * s5 - a32 * s4 + a33 * s3) * k);
    r.Set(0, 3, (-a21 * s5 + a22 * s4 - a23 * s3) * k);
    r.Set(1, 0, (-a10 * c5 + a12 * c2 - a13 * c1) * k);
    r.Set(1, 1, (a00 * c5 - a02 * c2 + a03 * c1) * k);
    r.Set(1, 2, (-a30 * s5 + a32 * s2 - a33 * s1) * k);
    r.Set(1, 3, (a20 * s5 - a22 * s2 + a23 * s1) * k);
    r.Set(2, 0, (a10 * c4 - a11 * c2 + a13 * c0) * k);
    r.Set(2, 1, (-a00 * c4 + a01 * c2 - a03 * c0) * k);
    r.Set(2, 2, (a30 * s4 - a31 * s2 + a33 * s0) * k);
    r.Set(2, 3, (-a20 * s4 + a21 * s2 - a23 * s0) * k);
    r.Set(3, 0, (-a10 * c3 + a11 * c1 - a12 * c0) * k);
    r.Set(3, 1, (a00 * c3 - a01 * c1 + a02 * c0) * k);
    r.Set(3, 2, (-a30 * s3 + a31 * s1 - a32 * s0) * k);
    r.Set(3, 3, (a20 * s3 - a21 * s1 + a22 * s0) * k);
    return r;
}

// Under a Perspective matrix, w is the view z, so a point behind the camera has negative w and
// comes back with x and y mirrored; the result alone doesn't reveal that.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 h = *this * Vector4(point, 1.0f);
    if (h.w == 0.0f) return h.ToVector3();
    return h.ToVector3() / h.w;
}

// Matches MultiplyPoint only while the bottom row is (0, 0, 0, 1); with a Perspective matrix the
// divide would be missing.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    return {Get(0, 0) * point.x + Get(0, 1) * point.y + Get(0, 2) * point.z + Get(0, 3),
            Get(1, 0) * point.x + Get(1, 1) * point.y + Get(1, 2) * point.z + Get(1, 3),
            Get(2, 0) * point.x + Get(2, 1) * point.y + Get(2, 2) * point.z + Get(2, 3)};
}

// Leaving out column 3 drops the translation. The length follows the scale, and under uneven scale
// a surface normal may not stay perpendicular to its surface.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    return {Get(0, 0) * vector.x + Get(0, 1) * vector.y + Get(0, 2) * vector.z,
            Get(1, 0) * vector.x + Get(1, 1) * vector.y + Get(1, 2) * vector.z,
            Get(2, 0) * vector.x + Get(2, 1) * vector.y + Get(2, 2) * vector.z};
}

// Column c of the result is a applied to column c of b, so b acts first on a vector. Writing to a
// separate result keeps m = m * n correct.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            result.Set(row, column,
                       a.Get(row, 0) * b.Get(0, column) + a.Get(row, 1) * b.Get(1, column) +
                           a.Get(row, 2) * b.Get(2, column) + a.Get(row, 3) * b.Get(3, column));
        }
    }
    return result;
}

// Returns w undivided, which MultiplyPoint relies on; an input w of 0 cancels the translation
// column.
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.Get(0, 0) * v.x + a.Get(0, 1) * v.y + a.Get(0, 2) * v.z + a.Get(0, 3) * v.w,
            a.Get(1, 0) * v.x + a.Get(1, 1) * v.y + a.Get(1, 2) * v.z + a.Get(1, 3) * v.w,
            a.Get(2, 0) * v.x + a.Get(2, 1) * v.y + a.Get(2, 2) * v.z + a.Get(2, 3) * v.w,
            a.Get(3, 0) * v.x + a.Get(3, 1) * v.y + a.Get(3, 2) * v.z + a.Get(3, 3) * v.w};
}

}  // namespace engine

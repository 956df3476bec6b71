// Takes world points into one camera's space the way CameraProjection::WorldToCameraPoint
// does, to the bit, for the render pass that does it for every renderer of every frame.
// The rotation's steps (t = 2 (u x v), then v + w t + u x t) run on all three coordinates
// at once: each lane does the very operations the scalar code does, in the same order, and
// the build never fuses a multiply into an add, so the results are the same bits.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraProjection.h"

namespace engine::detail {

class CameraSpace {
public:
    explicit CameraSpace(const CameraProjection& projection) {
        const Quaternion toCamera = Quaternion::Inverse(projection.rotation);
        const Lanes u{toCamera.x, toCamera.y, toCamera.z, 0.0f};
        m_uYzx = Yzx(u);
        m_uZxy = Zxy(u);
        m_w = toCamera.w;
        m_position = Lanes{projection.position.x, projection.position.y, projection.position.z, 0.0f};
    }

    [[nodiscard]] Vector3 FromWorld(Vector3 world) const {
        const Lanes v = Lanes{world.x, world.y, world.z, 0.0f} - m_position;
        const Lanes t = CrossU(v) * 2.0f;
        const Lanes result = v + t * m_w + CrossU(t);
        return {result[0], result[1], result[2]};
    }

private:
    using Lanes = float __attribute__((vector_size(16)));

    static Lanes Yzx(Lanes a) { return __builtin_shufflevector(a, a, 1, 2, 0, 3); }
    static Lanes Zxy(Lanes a) { return __builtin_shufflevector(a, a, 2, 0, 1, 3); }
    // u x a, lane by lane as Vector3::Cross works it out.
    [[nodiscard]] Lanes CrossU(Lanes a) const { return m_uYzx * Zxy(a) - m_uZxy * Yzx(a); }

    Lanes m_uYzx;
    Lanes m_uZxy;
    float m_w;
    Lanes m_position;
};

}  // namespace engine::detail

// Casts by conservative advancement. The distance between convex shapes is a convex
// function of the travelled fraction, so each Newton step along the closing speed stays
// short of the first contact and the iteration converges from below (flat faces in one
// step). Grazing motions that do not converge report the last safe fraction.
#include "engine/physics/detail/ShapeCast.h"

namespace engine::detail {
namespace {

constexpr int kMaxIterations = 32;
constexpr float kDistanceTolerance = 1e-4f;
// Below this share of the motion's length the motion counts as parallel to the surface.
constexpr float kSlidingShare = 1e-5f;

}  // namespace

std::optional<CastHit> CastCore(const RoundedCore& core, Vector3 motion, const WorldShape& shape, float gap) {
    return CastCore(core, motion, shape, gap, SeparationOf(core, shape));
}

std::optional<CastHit> CastCore(const RoundedCore& core, Vector3 motion, const WorldShape& shape, float gap,
                                const Separation& start) {
    Separation separation = start;
    const float startDistance = separation.distance;
    const float length = motion.Magnitude();
    float fraction = 0.0f;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        const float closing = -Vector3::Dot(motion, separation.normal);
        if (separation.distance <= gap + kDistanceTolerance) {
            if (iteration == 0 && closing <= kSlidingShare * length) return std::nullopt;
            return CastHit{fraction, separation.normal, separation.point, startDistance};
        }
        if (closing <= 0.0f) return std::nullopt;
        fraction += (separation.distance - gap) / closing;
        if (fraction > 1.0f) return std::nullopt;
        separation = SeparationOf(core.Moved(motion * fraction), shape);
    }
    return CastHit{fraction, separation.normal, separation.point, startDistance};
}

}  // namespace engine::detail

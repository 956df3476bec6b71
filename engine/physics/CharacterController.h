// Moves an upright capsule through the world and slides it along solid colliders; it is
// itself a solid collider, so triggers report it and other controllers bump into it.
// Motion is resolved at once, against the solid colliders as the physics step last placed
// them. The capsule stops skinWidth short of what it touches.
#pragma once

#include <cstdint>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"

namespace engine {

namespace detail {
struct RoundedCore;
class SeparationMemo;
}  // namespace detail

class CharacterController final : public Collider {
public:
    Vector3 center{0.0f, 1.0f, 0.0f};  // capsule centre, local units
    float radius = 0.5f;               // local units (scaled by the larger of x and z)
    float height = 2.0f;               // end to end, local units (scaled by y)
    float skinWidth = 0.08f;           // world units kept between the capsule and what it touches

    // Moves by motion (world units), sliding along what it hits; ignores triggers. Pushes
    // the capsule out of solid colliders it already overlaps first.
    CollisionFlags Move(Vector3 motion);
    // Moves at speed (world units per second, y ignored) for this frame's delta time under
    // gravity, which builds up while airborne; true when grounded afterwards.
    bool SimpleMove(Vector3 speed);

    // Whether the last move ended touching something below.
    [[nodiscard]] bool IsGrounded() const { return HasFlag(m_flags, CollisionFlags::Below); }
    [[nodiscard]] CollisionFlags GetCollisionFlags() const { return m_flags; }

    [[nodiscard]] detail::WorldShape ComputeWorldShape() const override;

protected:
    [[nodiscard]] ShapeFields GetShapeFields() const override {
        return {center.x, center.y, center.z, radius, height};
    }

private:
    [[nodiscard]] detail::RoundedCore ComputeCore() const;
    // Pushes core out of the solids it overlaps; memo keeps what it measured last.
    void Depenetrate(detail::RoundedCore& core, detail::SeparationMemo& memo);

    CollisionFlags m_flags = CollisionFlags::None;
    float m_fallSpeed = 0.0f;  // SimpleMove's vertical speed, world units per second
    // What the last placement derived from the transform's rotation and scale columns: a
    // move asks for the capsule three times (its start, its refresh, the step's sync), and
    // while the frame stamp and the fields stay only the translation is new.
    struct Frame {
        // The transform and its frame stamp: a copy made for a clone names another one.
        const Transform* transform = nullptr;
        std::uint64_t stamp = 0;
        Vector3 center;
        float radius = 0.0f;
        float height = 0.0f;
        Vector3 turnedCenter;  // Placement::TurnedOf the centre
        float worldRadius = 0.0f;
        float half = 0.0f;  // from the middle to either end of the core
    };
    mutable Frame m_frame;
};

ENGINE_COMPONENT(CharacterController, Collider, center, radius, height, skinWidth);

}  // namespace engine

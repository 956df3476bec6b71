// Axes a rigid body may not move along or turn about. Values are bit flags and combine.
#pragma once

namespace engine {

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
// True when every flag of `flags` is set in `constraints`.
constexpr bool HasConstraint(RigidbodyConstraints constraints, RigidbodyConstraints flags) {
    return (static_cast<int>(constraints) & static_cast<int>(flags)) == static_cast<int>(flags);
}

}  // namespace engine

// The hooks a touching pair calls on every step it stays touching, as bits. A battle
// keeps thousands of pairs touching and no game behaviour listens to them, so the physics
// step makes a stay of a kind only while some live behaviour's class overrides its hook;
// which hooks a class overrides is read from the class itself when the component is made.
#pragma once

#include <cstdint>

namespace engine::detail {

enum StayHook : std::uint8_t {
    kTriggerStayHook = 1,
    kTriggerStay2DHook = 2,
    kCollisionStay2DHook = 4,
    kEveryStayHook = 7,
};
constexpr int kStayHookCount = 3;

// The stay hooks that component type T overrides (Behaviour::StayHooksOf), none for a
// component that is not a behaviour. Asked through T so that callers need not see Behaviour.
template <typename T>
constexpr std::uint8_t StayHooksOfType() {
    if constexpr (requires { T::template StayHooksOf<T>(); }) {
        return T::template StayHooksOf<T>();
    } else {
        return 0;
    }
}

}  // namespace engine::detail

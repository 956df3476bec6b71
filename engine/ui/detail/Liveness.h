// Whether a component takes part in the UI this frame: a behaviour must be enabled and
// active in hierarchy, any other component needs its object active in hierarchy.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine::detail {

[[nodiscard]] inline bool IsLive(const Component& component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->IsActiveAndEnabled();
    return component.GetGameObject()->IsActiveInHierarchy();
}

// Calls visit(T&) for each live component of type T on the object, in component order.
template <typename T, typename Visit>
void ForEachLive(const GameObject& object, Visit&& visit) {
    for (size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        auto* match = dynamic_cast<T*>(component);
        if (match != nullptr && IsLive(*component)) visit(*match);
    }
}

template <typename T>
[[nodiscard]] bool HasLive(const GameObject& object) {
    bool found = false;
    ForEachLive<T>(object, [&](T&) { found = true; });
    return found;
}

}  // namespace engine::detail

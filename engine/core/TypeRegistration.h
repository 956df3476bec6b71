// How a type's registration is reached without static initialisers: ENGINE_COMPONENT and
// ENGINE_METHODS (TypeRegistry.h) define, beside the class, functions found by
// argument-dependent lookup on TypeTag<Type>; RegisterType<Type>() calls them once. Each
// layer lists its types in one registration function reached from its installer, so a
// type that only a document names exists in every program that installs the layer, and
// AddComponent<Type>() registers a type (and its registered bases) on first use.
#pragma once

namespace engine {

template <typename T>
struct TypeTag {};

// Fallbacks chosen when a type has no registration of that kind.
void EngineRegisterComponent(...) = delete;
void EngineRegisterMethods(...) = delete;

// Registers T's component description and its methods, once per process. A type with
// neither does nothing.
template <typename T>
void RegisterType() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    if constexpr (requires { EngineRegisterComponent(TypeTag<T>{}); }) EngineRegisterComponent(TypeTag<T>{});
    if constexpr (requires { EngineRegisterMethods(TypeTag<T>{}); }) EngineRegisterMethods(TypeTag<T>{});
}

// RegisterType for each listed type, in order.
template <typename... Types>
void RegisterTypes() {
    (RegisterType<Types>(), ...);
}

}  // namespace engine

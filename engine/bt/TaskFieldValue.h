// Reading one task field from its value in a graph. Plain fields take a literal; shared
// fields take a literal (their own value) or {"shared": "<variable name>"} to bind to the
// tree's variable of that name and type. Overload ReadTaskField for further field types.
#pragma once

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/SharedVariable.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Each returns false and says why in `problem` when the value does not fit the field.
bool ReadTaskField(float& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem);
bool ReadTaskField(int& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem);
bool ReadTaskField(bool& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem);
bool ReadTaskField(std::string& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem);
// [x, y] or {"x": .., "y": ..}.
bool ReadTaskField(Vector2& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem);
// [x, y, z] or {"x": .., "y": .., "z": ..}; a missing z is 0.
bool ReadTaskField(Vector3& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem);

// null for none, "." for the tree's own object, or a child path below it ("sprite/body").
// Resolved when the tree has an owner; without one (validation) only the form is checked.
bool ReadTaskField(Handle<GameObject>& out, const nlohmann::json& value, BehaviourTree& tree,
                   std::string& problem);
std::string DescribeMissingComponent(const GameObject& object);
// A component of type T on the object named as above; a named object without one is a problem.
template <typename T>
requires(std::is_base_of_v<Component, T>) bool ReadTaskField(Handle<T>& out, const nlohmann::json& value,
                                                             BehaviourTree& tree, std::string& problem) {
    Handle<GameObject> object;
    if (!ReadTaskField(object, value, tree, problem)) {
        return false;
    }
    GameObject* found = object.Get();
    if (found == nullptr) {
        out = nullptr;
        return true;
    }
    T* component = found->GetComponent<T>();
    if (component == nullptr) {
        problem = DescribeMissingComponent(*found);
        return false;
    }
    out = component;
    return true;
}

// Enumerations are written as their integer value.
template <typename E>
requires std::is_enum_v<E>
bool ReadTaskField(E& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem) {
    int raw = 0;
    if (!ReadTaskField(raw, value, tree, problem)) {
        return false;
    }
    out = static_cast<E>(raw);
    return true;
}

// The name a {"shared": name} value refers to; false when the value is not of that form.
bool ReadSharedReference(const nlohmann::json& value, std::string& name);
std::string DescribeMissingVariable(const BehaviourTree& tree, const std::string& name, VariableType wanted);

template <typename T>
bool ReadTaskField(Shared<T>& out, const nlohmann::json& value, BehaviourTree& tree, std::string& problem) {
    std::string name;
    if (ReadSharedReference(value, name)) {
        std::shared_ptr<VariableSlot<T>> slot = tree.FindVariable<T>(name);
        if (slot == nullptr) {
            problem = DescribeMissingVariable(tree, name, VariableTraits<T>::kType);
            return false;
        }
        out.Bind(std::move(slot));
        return true;
    }
    T literal{};
    if (!ReadTaskField(literal, value, tree, problem)) {
        return false;
    }
    out = Shared<T>(std::move(literal));
    return true;
}

}  // namespace engine

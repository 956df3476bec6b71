// Variables of a behaviour tree, readable and writable by several tasks, and the task
// fields that refer to them. A `Shared<T>` field either holds its own value or is bound
// by name to a variable of its tree; copying it shares the same variable.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

enum class VariableType { Float, Int, Bool, Vector, Object };

[[nodiscard]] std::string_view VariableTypeName(VariableType type);
// Reads the graph's type names "float", "int", "bool", "vector" and "object".
[[nodiscard]] bool ParseVariableType(std::string_view text, VariableType& out);

template <typename T>
struct VariableTraits;
template <>
struct VariableTraits<float> {
    static constexpr VariableType kType = VariableType::Float;
};
template <>
struct VariableTraits<int> {
    static constexpr VariableType kType = VariableType::Int;
};
template <>
struct VariableTraits<bool> {
    static constexpr VariableType kType = VariableType::Bool;
};
template <>
struct VariableTraits<Vector3> {
    static constexpr VariableType kType = VariableType::Vector;
};
template <>
struct VariableTraits<Handle<GameObject>> {
    static constexpr VariableType kType = VariableType::Object;
};

// One named variable as the tree stores it.
class SharedVariable {
public:
    SharedVariable(std::string name, VariableType type) : m_name(std::move(name)), m_type(type) {}
    virtual ~SharedVariable() = default;
    SharedVariable(const SharedVariable&) = delete;
    SharedVariable& operator=(const SharedVariable&) = delete;

    // Empty for a task's own value.
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] VariableType GetType() const { return m_type; }

private:
    std::string m_name;
    VariableType m_type;
};

template <typename T>
class VariableSlot final : public SharedVariable {
public:
    explicit VariableSlot(std::string name, T initial = T{})
        : SharedVariable(std::move(name), VariableTraits<T>::kType), value(std::move(initial)) {}
    T value;
};

template <typename T>
class Shared {
public:
    // Implicit, so that a task can write `SharedFloat speed = 2.0f;` and assign a fresh
    // own value with `speed = SharedFloat(3.0f);` (which stops sharing).
    Shared(T value = T{})
        : m_slot(std::make_shared<VariableSlot<T>>(std::string(), std::move(value))) {}  // NOLINT

    [[nodiscard]] const T& Get() const { return m_slot->value; }
    void Set(T value) { m_slot->value = std::move(value); }
    // The tree variable's name, or empty while the field holds its own value.
    [[nodiscard]] const std::string& GetName() const { return m_slot->GetName(); }
    [[nodiscard]] bool IsShared() const { return !m_slot->GetName().empty(); }
    // Used by the graph loader to bind the field to its tree's variable.
    void Bind(std::shared_ptr<VariableSlot<T>> slot) {
        if (slot != nullptr) {
            m_slot = std::move(slot);
        }
    }

private:
    std::shared_ptr<VariableSlot<T>> m_slot;
};

using SharedFloat = Shared<float>;
using SharedInt = Shared<int>;
using SharedBool = Shared<bool>;
using SharedVector3 = Shared<Vector3>;
using SharedGameObject = Shared<Handle<GameObject>>;

}  // namespace engine

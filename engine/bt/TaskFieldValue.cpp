// Literal field values as graphs write them. Integers must be whole numbers; floats
// accept any number.
#include "engine/bt/TaskFieldValue.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Turns one JSON value into one task field, with each overload testing the JSON type before it
// writes. A mismatch returns false and puts a phrase without a subject in `problem`, such as
// "expects a number", and leaves the field as it was. The vector overloads keep that rule by
// letting ReadComponents fill a local array, which may be half written on failure, and assigning
// the field afterwards. The templates in the header build on these functions: enumerations go
// through the int overload, component handles through the GameObject one, and shared fields try
// ReadSharedReference before they read a literal.
bool ReadComponents(const nlohmann::json& value, float* out, int count, int required, std::string& problem) {
    static constexpr const char* kNames[] = {"x", "y", "z"};
    if (value.is_array()) {
        // With count 3 and required 2, [1, 2] passes and leaves the third slot as the caller
        // preset it, while [1] and [1, 2, 3, 4] are refused.
        if (static_cast<int>(value.size()) < required || static_cast<int>(value.size()) > count) {
            problem = fmt::format("expects {} to {} numbers, got {}", required, count, value.size());
            return false;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) {
                problem = "expects numbers";
                return false;
            }
            out[i] = value[i].get<float>();
        }
        return true;
    }
    if (value.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = value.find(kNames[i]);
            if (it == value.end()) {
                if (i < required) {
                    problem = fmt::format("misses '{}'", kNames[i]);
                    return false;
                }
                // An optional component that is absent keeps the caller's preset, so {"x": 1, "y":
                // 2} read as a Vector3 gives (1, 2, 0). Keys other than the expected ones are
                // ignored.
                continue;
            }
            if (!it->is_number()) {
                problem = fmt::format("'{}' is not a number", kNames[i]);
                return false;
            }
            out[i] = it->get<float>();
        }
        return true;
    }
    problem = "expects a vector ([x, y, z] or {\"x\": ...})";
    return false;
}

}  // namespace

bool ReadTaskField(float& out, const nlohmann::json& value, BehaviourTree&, std::string& problem) {
    if (!value.is_number()) {
        problem = "expects a number";
        return false;
    }
    out = value.get<float>();
    return true;
}

bool ReadTaskField(int& out, const nlohmann::json& value, BehaviourTree&, std::string& problem) {
    if (value.is_number_integer()) {
        // Read wide first, so that 3000000000 is refused by the range test instead of being
        // changed by the cast to int.
        const auto wide = value.get<long long>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
            problem = "is out of the integer range";
            return false;
        }
        out = static_cast<int>(wide);
        return true;
    }
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // Accepts 2.0 as 2, while 2.5 differs from its truncated value and falls through to the
        // error. The range test has to come before the cast, because converting a double that
        // doesn't fit an int is undefined behaviour.
        if (std::trunc(real) == real && std::fabs(real) <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(real);
            return true;
        }
    }
    problem = "expects a whole number";
    return false;
}

bool ReadTaskField(bool& out, const nlohmann::json& value, BehaviourTree&, std::string& problem) {
    if (!value.is_boolean()) {
        problem = "expects true or false";
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadTaskField(std::string& out, const nlohmann::json& value, BehaviourTree&, std::string& problem) {
    if (!value.is_string()) {
        problem = "expects a text";
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool ReadTaskField(Vector2& out, const nlohmann::json& value, BehaviourTree&, std::string& problem) {
    float components[2] = {0.0f, 0.0f};
    if (!ReadComponents(value, components, 2, 2, problem)) {
        return false;
    }
    out = Vector2(components[0], components[1]);
    return true;
}

bool ReadTaskField(Vector3& out, const nlohmann::json& value, BehaviourTree&, std::string& problem) {
    float components[3] = {0.0f, 0.0f, 0.0f};
    // Two components are enough here: a missing z stays at the 0 set above.
    if (!ReadComponents(value, components, 3, 2, problem)) {
        return false;
    }
    out = Vector3(components[0], components[1], components[2]);
    return true;
}

bool ReadTaskField(Handle<GameObject>& out, const nlohmann::json& value, BehaviourTree& tree,
                   std::string& problem) {
    if (value.is_null()) {
        out = nullptr;
        return true;
    }
    if (!value.is_string()) {
        problem = "expects null or an object path";
        return false;
    }
    GameObject* owner = tree.GetGameObject();
    // Without an owner there is nothing to resolve the path against, so a text of any content
    // passes and `out` keeps its value.
    if (owner == nullptr) {
        return true;
    }
    const std::string path = value.get<std::string>();
    // The owner itself is answered before the search, which starts from the owner's transform and
    // takes a path relative to it.
    if (path == ".") {
        out = owner;
        return true;
    }
    Transform* found = owner->GetTransform()->Find(path);
    if (found == nullptr) {
        problem = fmt::format("names no object '{}' below '{}'", path, owner->GetName());
        return false;
    }
    out = found->GetGameObject();
    return true;
}

std::string DescribeMissingComponent(const GameObject& object) {
    return fmt::format("names '{}', which has no component of the field's type", object.GetName());
}

// False means "not a reference" and isn't an error in itself: the Shared<T> overload then reads
// the same value as a literal. That is how {"x": 1, "y": 2} still reaches the vector reader.
// `name` is written only on success.
bool ReadSharedReference(const nlohmann::json& value, std::string& name) {
    if (!value.is_object()) {
        return false;
    }
    auto it = value.find("shared");
    if (it == value.end() || !it->is_string()) {
        return false;
    }
    name = it->get<std::string>();
    return true;
}

std::string DescribeMissingVariable(const BehaviourTree& tree, const std::string& name, VariableType wanted) {
    // Looks the name up again without a type, to tell a name the tree doesn't have from a variable
    // of another type. The second message therefore assumes that the typed lookup has already
    // failed.
    const SharedVariable* existing = tree.FindVariable(name);
    if (existing == nullptr) {
        return fmt::format("names no variable '{}' of the tree", name);
    }
    return fmt::format("names variable '{}', a {}, where a {} is needed", name,
                       VariableTypeName(existing->GetType()), VariableTypeName(wanted));
}

}  // namespace engine

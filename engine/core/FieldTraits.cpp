// Reading the math and number types out of JSON: vectors as [x, y, z] or {"x": ..},
// quaternions also as {"euler": [x, y, z]}, colours as "#rrggbb[aa]", [r, g, b, a] or
// {"r": ..}; integers also from reals without a fraction.
#include "engine/core/FieldTraits.h"

#include <cmath>

namespace engine {

std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "integer";
        case FieldKind::Float:
            return "number";
        case FieldKind::String:
            return "text";
        case FieldKind::Vector2:
            return "Vector2";
        case FieldKind::Vector3:
            return "Vector3";
        case FieldKind::Quaternion:
            return "Quaternion";
        case FieldKind::Color:
            return "Color";
        case FieldKind::Enum:
            return "enum";
        case FieldKind::ObjectReference:
            return "object reference";
        case FieldKind::ComponentReference:
            return "component reference";
        case FieldKind::ResourcePath:
            return "resource path";
        case FieldKind::Json:
            return "JSON";
        case FieldKind::List:
            return "list";
        case FieldKind::Custom:
            return "custom";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an unexpected
    // integer.
    return "?";
}

Object* CloneContext::Remap(const Object* original) const {
    if (original == nullptr) return nullptr;
    const auto it = m_map.find(original);
    // An object outside the cloned tree maps to itself, so a cloned field keeps pointing at the
    // shared original. The const is cast away because the handle fields that take the result hold
    // mutable pointers.
    return it == m_map.end() ? const_cast<Object*>(original) : it->second;
}

namespace detail {

namespace {

// Components of an array ([a, b, ...]) or of an object by the given names.
bool ReadFloats(const nlohmann::json& value, std::initializer_list<const char*> names, size_t required,
                float* out) {
    // An array may leave out trailing components but not exceed the names. Entries it does not
    // reach keep the caller's defaults. A failure can leave `out` partly written, which is why the
    // loaders read into a local array and assign their result only on success.
    if (value.is_array()) {
        if (value.size() < required || value.size() > names.size()) return false;
        for (size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            out[i] = value[i].get<float>();
        }
        return true;
    }
    if (!value.is_object()) return false;
    size_t i = 0;
    for (const char* name : names) {
        const auto it = value.find(name);
        if (it != value.end()) {
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
        } else if (i < required) {
            // Only the first `required` names must be present: for a Vector3, {"x": 1, "y": 2}
            // loads, while {"x": 1, "z": 3} fails at y. Keys not among the names are ignored.
            return false;
        }
        ++i;
    }
    return true;
}

}  // namespace

bool LoadVector2(Vector2& out, const nlohmann::json& value) {
    float v[2] = {0, 0};
    if (!ReadFloats(value, {"x", "y"}, 2, v)) return false;
    out = {v[0], v[1]};
    return true;
}

bool LoadVector3(Vector3& out, const nlohmann::json& value) {
    float v[3] = {0, 0, 0};
    // Two components are enough, so [4, 5] loads as (4, 5, 0).
    if (!ReadFloats(value, {"x", "y", "z"}, 2, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool LoadQuaternion(Quaternion& out, const nlohmann::json& value) {
    // An "euler" key wins over any x, y, z, w beside it, and its value may take either form
    // LoadVector3 reads.
    if (value.is_object() && value.contains("euler")) {
        Vector3 euler;
        if (!LoadVector3(euler, value["euler"])) return false;
        out = Quaternion::Euler(euler);
        return true;
    }
    float v[4] = {0, 0, 0, 1};
    if (!ReadFloats(value, {"x", "y", "z", "w"}, 4, v)) return false;
    out = Quaternion::Normalize({v[0], v[1], v[2], v[3]});
    return true;
}

bool LoadColor(Color& out, const nlohmann::json& value) {
    if (value.is_string()) return Color::FromHex(value.get_ref<const std::string&>(), out);
    float v[4] = {0, 0, 0, 1};
    // Alpha is optional and stays 1: [1, 0, 0] becomes (1, 0, 0, 1). Components are not clamped
    // here.
    if (!ReadFloats(value, {"r", "g", "b", "a"}, 3, v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool LoadInteger(long long& out, const nlohmann::json& value) {
    if (value.is_number_integer()) {
        out = value.get<long long>();
        return true;
    }
    if (value.is_number_float()) {
        const double real = value.get<double>();
        // 3.0 passes as 3, and 2.5 fails. The limit lies just under 2^53, up to which a double
        // holds every whole number exactly, and it keeps the cast in range. NaN fails the first
        // test, since it differs from itself, and infinity the second.
        if (std::floor(real) != real || std::fabs(real) > 9.0e15) return false;
        out = static_cast<long long>(real);
        return true;
    }
    return false;
}

}  // namespace detail
}  // namespace engine

// How a component field's value type loads from a JSON document and copies into a clone.
// The registry (TypeRegistry.h) reaches every field through FieldTraits<T>; supported out
// of the box: bool, integers, float, double, std::string, Vector2, Vector3, Quaternion,
// Color, enums (by number, or by name once EnumNames<E> is specialised), Handle<T> to a
// GameObject or component, ResourcePath, nlohmann::json (kept as is) and std::vector of any
// of these. Another package adds a value type by specialising FieldTraits for it with:
//   static constexpr FieldKind kind;
//   static bool Load(T& out, const nlohmann::json& value, FieldLoadContext& context);
//   static void Copy(T& to, const T& from, const CloneContext& context);
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Handle.h"
#include "engine/core/ResourcePath.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class GameObject;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Quaternion,
    Color,
    Enum,
    ObjectReference,     // Handle<GameObject>
    ComponentReference,  // Handle<SomeComponent>
    ResourcePath,
    Json,
    List,
    Custom,  // a value type another package added
};

[[nodiscard]] std::string_view FieldKindName(FieldKind kind);

// What a loader provides while fields load from a document.
class FieldLoadContext {
public:
    virtual ~FieldLoadContext() = default;
    // The object a reference value names (by the document's own rules: a path, a path plus
    // a component type...); null when it names nothing. A JSON null never gets here.
    virtual Object* ResolveReference(const nlohmann::json& reference) = 0;
};

// Maps objects of an original tree to their clones while Instantiate copies fields.
class CloneContext {
public:
    // The clone of `original` when it belongs to the cloned tree, else `original` itself.
    [[nodiscard]] Object* Remap(const Object* original) const;
    void Add(const Object* original, Object* clone) { m_map[original] = clone; }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

// Specialise with `static constexpr std::pair<std::string_view, E> values[] = {...};` to
// let documents name enum values.
template <typename E>
struct EnumNames;

namespace detail {
bool LoadVector2(Vector2& out, const nlohmann::json& value);
bool LoadVector3(Vector3& out, const nlohmann::json& value);
bool LoadQuaternion(Quaternion& out, const nlohmann::json& value);
bool LoadColor(Color& out, const nlohmann::json& value);
bool LoadInteger(long long& out, const nlohmann::json& value);

template <typename T>
struct PlainCopy {
    static void Copy(T& to, const T& from, const CloneContext&) { to = from; }
};
}  // namespace detail

template <typename T, typename Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<bool> : detail::PlainCopy<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static bool Load(bool& out, const nlohmann::json& value, FieldLoadContext&) {
        if (value.is_boolean()) {
            out = value.get<bool>();
            return true;
        }
        long long number = 0;
        if (!detail::LoadInteger(number, value) || (number != 0 && number != 1)) return false;
        out = number == 1;
        return true;
    }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
    : detail::PlainCopy<T> {
    static constexpr FieldKind kind = FieldKind::Int;
    static bool Load(T& out, const nlohmann::json& value, FieldLoadContext&) {
        long long number = 0;
        if (!detail::LoadInteger(number, value)) return false;
        // Compared as signed below zero and unsigned above it, so that neither a negative
        // number nor the top of an unsigned 64-bit type wraps.
        if (number < 0 ? number < static_cast<long long>(std::numeric_limits<T>::min())
                       : static_cast<unsigned long long>(number) >
                             static_cast<unsigned long long>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    }
};

template <typename T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : detail::PlainCopy<T> {
    static constexpr FieldKind kind = FieldKind::Float;
    static bool Load(T& out, const nlohmann::json& value, FieldLoadContext&) {
        if (!value.is_number()) return false;
        out = value.get<T>();
        return true;
    }
};

template <>
struct FieldTraits<std::string> : detail::PlainCopy<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static bool Load(std::string& out, const nlohmann::json& value, FieldLoadContext&) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    }
};

template <>
struct FieldTraits<ResourcePath> : detail::PlainCopy<ResourcePath> {
    static constexpr FieldKind kind = FieldKind::ResourcePath;
    static bool Load(ResourcePath& out, const nlohmann::json& value, FieldLoadContext&) {
        if (!value.is_string()) return false;
        out.path = value.get<std::string>();
        return true;
    }
};

template <>
struct FieldTraits<Vector2> : detail::PlainCopy<Vector2> {
    static constexpr FieldKind kind = FieldKind::Vector2;
    static bool Load(Vector2& out, const nlohmann::json& value, FieldLoadContext&) {
        return detail::LoadVector2(out, value);
    }
};

template <>
struct FieldTraits<Vector3> : detail::PlainCopy<Vector3> {
    static constexpr FieldKind kind = FieldKind::Vector3;
    static bool Load(Vector3& out, const nlohmann::json& value, FieldLoadContext&) {
        return detail::LoadVector3(out, value);
    }
};

template <>
struct FieldTraits<Quaternion> : detail::PlainCopy<Quaternion> {
    static constexpr FieldKind kind = FieldKind::Quaternion;
    static bool Load(Quaternion& out, const nlohmann::json& value, FieldLoadContext&) {
        return detail::LoadQuaternion(out, value);
    }
};

template <>
struct FieldTraits<Color> : detail::PlainCopy<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static bool Load(Color& out, const nlohmann::json& value, FieldLoadContext&) {
        return detail::LoadColor(out, value);
    }
};

template <>
struct FieldTraits<nlohmann::json> : detail::PlainCopy<nlohmann::json> {
    static constexpr FieldKind kind = FieldKind::Json;
    static bool Load(nlohmann::json& out, const nlohmann::json& value, FieldLoadContext&) {
        out = value;
        return true;
    }
};

template <typename E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : detail::PlainCopy<E> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static bool Load(E& out, const nlohmann::json& value, FieldLoadContext&) {
        if constexpr (requires { EnumNames<E>::values; }) {
            if (value.is_string()) {
                const auto& name = value.get_ref<const std::string&>();
                for (const auto& [valueName, enumValue] : EnumNames<E>::values) {
                    if (valueName == name) {
                        out = enumValue;
                        return true;
                    }
                }
                return false;
            }
        }
        long long number = 0;
        if (!detail::LoadInteger(number, value)) return false;
        out = static_cast<E>(number);
        return true;
    }
};

template <typename T>
struct FieldTraits<Handle<T>> {
    static constexpr FieldKind kind =
        std::is_same_v<T, GameObject> ? FieldKind::ObjectReference : FieldKind::ComponentReference;
    static bool Load(Handle<T>& out, const nlohmann::json& value, FieldLoadContext& context) {
        if (value.is_null()) {
            out = nullptr;
            return true;
        }
        auto* target = dynamic_cast<T*>(context.ResolveReference(value));
        if (target == nullptr) return false;
        out = target;
        return true;
    }
    static void Copy(Handle<T>& to, const Handle<T>& from, const CloneContext& context) {
        to = dynamic_cast<T*>(context.Remap(from.Get()));
    }
};

template <typename T>
struct FieldTraits<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::List;
    static constexpr FieldKind elementKind = FieldTraits<T>::kind;
    static bool Load(std::vector<T>& out, const nlohmann::json& value, FieldLoadContext& context) {
        if (!value.is_array()) return false;
        std::vector<T> loaded(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            if (!FieldTraits<T>::Load(loaded[i], value[i], context)) return false;
        }
        out = std::move(loaded);
        return true;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneContext& context) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], context);
    }
};

}  // namespace engine

// Engine objects as 64-bit keys that read as null once the object is gone: the collision
// worlds carry colliders this way, and their end events may outlive the collider.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine::detail {

inline std::uint64_t KeyOf(const Object* object) {
    const Handle<Object> handle(object);
    return (static_cast<std::uint64_t>(handle.Index()) << 32) | handle.Generation();
}

// The object behind a key, or null once it was destroyed. T must be the object's type or a base.
template <typename T>
T* ObjectOfKey(std::uint64_t key) {
    Object* object =
        ObjectTable::Lookup(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key));
    return static_cast<T*>(object);
}

}  // namespace engine::detail

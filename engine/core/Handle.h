// Weak references to engine objects: an index into the object table plus the slot's
// generation. A handle reads as null once its object is destroyed, so members that
// outlive a call hold handles, never raw pointers.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/detail/ObjectTable.h"

namespace engine {

class Object;

template <typename T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Handle(const T* object) {            // NOLINT(google-explicit-constructor)
        if (object != nullptr) {
            m_index = detail::ObjectTable::IndexOf(object);
            m_generation = detail::ObjectTable::GenerationOf(object);
        }
    }
    // A handle to a derived type converts to a handle to its base.
    template <typename U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
        Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor)
        : m_index(other.Index()), m_generation(other.Generation()) {}

    // The object, or null once it was destroyed (or for a null handle).
    [[nodiscard]] T* Get() const {
        return static_cast<T*>(detail::ObjectTable::Lookup(m_index, m_generation));
    }
    [[nodiscard]] bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset() {
        m_index = 0;
        m_generation = 0;
    }

    [[nodiscard]] uint32_t Index() const { return m_index; }
    [[nodiscard]] uint32_t Generation() const { return m_generation; }

    friend bool operator==(const Handle& a, const Handle& b) {
        return a.m_index == b.m_index && a.m_generation == b.m_generation;
    }

private:
    uint32_t m_index = 0;  // 0 is the null slot
    uint32_t m_generation = 0;
};

}  // namespace engine

// Whether the target a listener is bound to is still there. A target that is an engine
// object is followed by its handle (slot and generation), so a listener whose object was
// destroyed, or dropped by Engine::Reset(), is known as gone and is skipped and removed,
// never called. Any other target cannot be followed: its owner removes the listener.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/detail/ObjectTable.h"

class TargetWatch {
public:
    TargetWatch() = default;

    template <class T>
    [[nodiscard]] static TargetWatch Of(const T* target) {
        TargetWatch watch;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (target != nullptr) {
                const engine::Object* object = target;
                watch.m_index = engine::detail::ObjectTable::IndexOf(object);
                watch.m_generation = engine::detail::ObjectTable::GenerationOf(object);
            }
        }
        return watch;
    }

    // True once a followed object is destroyed; never for a target that is not followed.
    [[nodiscard]] bool IsGone() const {
        return m_index != 0 && engine::detail::ObjectTable::Lookup(m_index, m_generation) == nullptr;
    }

    friend bool operator==(const TargetWatch&, const TargetWatch&) = default;

private:
    uint32_t m_index = 0;  // 0: not followed
    uint32_t m_generation = 0;
};

// The slot table behind Handle: every live engine object owns one slot; destroying it
// bumps the slot's generation so that old handles stop resolving. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace engine::detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

class ObjectTable {
public:
    [[nodiscard]] static Object* Lookup(uint32_t index, uint32_t generation) {
        if (index == 0 || index >= s_slots.size()) return nullptr;
        const ObjectSlot& slot = s_slots[index];
        return slot.generation == generation ? slot.object : nullptr;
    }
    [[nodiscard]] static uint32_t IndexOf(const Object* object);
    [[nodiscard]] static uint32_t GenerationOf(const Object* object);

    // Called by Object's constructor and destructor only.
    static uint32_t Acquire(Object* object);
    static void Release(uint32_t index);

    [[nodiscard]] static size_t LiveCount() { return s_live; }

private:
    static inline std::vector<ObjectSlot> s_slots{ObjectSlot{}};  // slot 0 stays null
    static inline std::vector<uint32_t> s_free;
    static inline size_t s_live = 0;
};

}  // namespace engine::detail

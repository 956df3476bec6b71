// Slot bookkeeping for handles.
#include "engine/core/detail/ObjectTable.h"

#include "engine/core/Object.h"

namespace engine::detail {

uint32_t ObjectTable::IndexOf(const Object* object) {
    return object->m_slot;
}

uint32_t ObjectTable::GenerationOf(const Object* object) {
    return s_slots[object->m_slot].generation;
}

uint32_t ObjectTable::Acquire(Object* object) {
    uint32_t index = 0;
    if (!s_free.empty()) {
        index = s_free.back();
        s_free.pop_back();
    } else {
        index = static_cast<uint32_t>(s_slots.size());
        s_slots.push_back(ObjectSlot{});
    }
    s_slots[index].object = object;
    ++s_live;
    return index;
}

void ObjectTable::Release(uint32_t index) {
    ObjectSlot& slot = s_slots[index];
    slot.object = nullptr;
    // Generation 0 never matches a live object, so skipping it keeps a wrapped slot safe.
    if (++slot.generation == 0) slot.generation = 1;
    s_free.push_back(index);
    --s_live;
}

}  // namespace engine::detail

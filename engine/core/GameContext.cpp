#include "engine/core/GameContext.h"

#include "engine/core/Engine.h"

namespace engine {

GameContext::~GameContext() {
    Clear();
}

GameContext& GameContext::Current() {
    return Engine::Get().Context();
}

void GameContext::Clear() {
    // A value's destructor may ask for others (a manager removing its listeners from the
    // bus): those still alive answer, and any it makes anew are destroyed in turn.
    while (!m_order.empty()) {
        const size_t slot = m_order.back();
        m_order.pop_back();
        Slot& entry = m_slots[slot];
        void* object = entry.object;
        void (*destroy)(void*) = entry.destroy;
        entry.object = nullptr;
        entry.destroy = nullptr;
        if (object != nullptr) destroy(object);
    }
}

size_t GameContext::NewSlot() {
    static size_t next = 0;
    return next++;
}

}  // namespace engine

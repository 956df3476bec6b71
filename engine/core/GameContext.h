// The game's state that belongs to one world: the managers reached through Instance()
// and the static fields of game classes. The engine owns one context and clears it in
// Engine::Reset(), so a fresh world starts with fresh managers and fields, and nothing
// of an earlier world (listeners of dropped objects, cached states) reaches it.
//
//   GameContext::Current().Get<EventManager>()   // made with T() on the first request
//   static inline ContextField<int> curLevelId{1};  // a static field kept in the context
//
// What wires layers together (registered types, installed interfaces) is not state and
// stays for the process. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

class GameContext {
public:
    GameContext() = default;
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The engine's context.
    [[nodiscard]] static GameContext& Current();

    // The one T of this context, made with T() on the first request.
    template <typename T>
    [[nodiscard]] T& Get() {
        return Get<T>([] { return new T(); }, [](T* object) { delete object; });
    }
    // The same for a class that makes and destroys itself (private constructor).
    template <typename T, typename Create, typename Destroy>
    [[nodiscard]] T& Get(Create create, Destroy destroy) {
        const size_t slot = SlotOf<T>();
        if (slot < m_slots.size() && m_slots[slot].object != nullptr)
            return *static_cast<T*>(m_slots[slot].object);
        return Make<T>(slot, create, destroy);
    }
    // The slot's value, made as a copy of `initial` on the first request (ContextField).
    template <typename T>
    [[nodiscard]] T& Field(size_t slot, const T& initial) {
        if (slot < m_slots.size() && m_slots[slot].object != nullptr)
            return *static_cast<T*>(m_slots[slot].object);
        return Make<T>(
            slot, [&initial] { return new T(initial); }, [](T* object) { delete object; });
    }
    // Whether T was made since the last clear.
    template <typename T>
    [[nodiscard]] bool Has() const {
        const size_t slot = SlotOf<T>();
        return slot < m_slots.size() && m_slots[slot].object != nullptr;
    }

    // Destroys everything, the most recently made first.
    void Clear();

    // A slot of its own for a field (ContextField); slots are never reused.
    [[nodiscard]] static size_t NewSlot();

private:
    struct Slot {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
        bool making = false;
    };

    template <typename T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    template <typename T, typename Create, typename Destroy>
    T& Make(size_t slot, Create create, Destroy) {
        static_assert(std::is_empty_v<Destroy>, "the destroy function keeps no state");
        if (slot >= m_slots.size()) m_slots.resize(slot + 1);
        ENGINE_ASSERT(!m_slots[slot].making, "a context value asked for itself while it was being made");
        m_slots[slot].making = true;
        T* made = create();  // may make other values, which can move the slot table
        Slot& entry = m_slots[slot];
        entry.making = false;
        entry.object = made;
        entry.destroy = [](void* object) { Destroy{}(static_cast<T*>(object)); };
        m_order.push_back(slot);
        return *made;
    }

    std::vector<Slot> m_slots;
    std::vector<size_t> m_order;  // slots in the order their values were made
};

// A static field of a game class kept in the engine's context: it reads `initial` again
// after every Engine::Reset(). It converts to the value and assigns like the field did.
template <typename T>
class ContextField {
public:
    ContextField(T initial = T{})
        : m_initial(std::move(initial)), m_slot(GameContext::NewSlot()) {}  // NOLINT
    ContextField(const ContextField&) = delete;

    [[nodiscard]] T& Get() const { return GameContext::Current().Field<T>(m_slot, m_initial); }
    operator T&() const { return Get(); }  // NOLINT(google-explicit-constructor)
    ContextField& operator=(T value) {
        Get() = std::move(value);
        return *this;
    }
    ContextField& operator=(const ContextField& other) {
        Get() = other.Get();
        return *this;
    }
    explicit operator bool() const requires std::is_class_v<T> { return static_cast<bool>(Get()); }
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T> || requires(T & value) { value.operator->(); }) {
            return Get();
        } else {
            return &Get();
        }
    }
    decltype(auto) operator*() const { return *Get(); }

private:
    T m_initial;
    size_t m_slot;
};

}  // namespace engine

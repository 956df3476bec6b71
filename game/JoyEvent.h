// A stick's touch-event handler and the handler list it lives in.
// A handler binds a target to one of its operations taking a JoyData (or is a plain
// function); two bound alike are equal, so a handler built anew for a removal matches the
// one added. Each tag makes its own type, so a touch-start handler cannot be added as a
// touch-end one.
//
// The list is replaced whole by compare-and-exchange on every add and remove, retried
// until no other change came in between, so subscribing is safe from any thread; a raise
// (main thread) reads the list once and calls a snapshot.
#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "game/JoyData.h"

template <class Tag>
class JoyHandler {
public:
    using Function = void (*)(JoyData);

    explicit JoyHandler(Function function)
        : m_target(nullptr), m_function(function), m_thunk(&CallFunction) {}

    // `JoyHandler<Tag>::Bind<&Hero::OnTouchStart>(hero)`.
    template <auto Method, class T>
    [[nodiscard]] static JoyHandler Bind(T* target) {
        JoyHandler handler(nullptr);
        handler.m_target = target;
        handler.m_thunk = [](void* self, Function, const JoyData& data) {
            (static_cast<T*>(self)->*Method)(data);
        };
        return handler;
    }

    void operator()(const JoyData& data) const { m_thunk(m_target, m_function, data); }
    friend bool operator==(const JoyHandler& a, const JoyHandler& b) {
        return a.m_target == b.m_target && a.m_function == b.m_function && a.m_thunk == b.m_thunk;
    }

private:
    using Thunk = void (*)(void*, Function, const JoyData&);
    static void CallFunction(void*, Function function, const JoyData& data) {
        if (function != nullptr) function(data);
    }

    void* m_target;
    Function m_function;
    Thunk m_thunk;
};

// The shared_ptr's atomic free functions: C++20 deprecates them for std::atomic<shared_ptr>,
// whose libstdc++ form locks with a bit in the pointer that ThreadSanitizer cannot see;
// these lock through a mutex pool it does see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
template <class Handler>
class JoyEvent {
public:
    using List = std::vector<Handler>;

    JoyEvent() = default;
    // A copy takes the other's list as it is now (the game context copies the initial one).
    JoyEvent(const JoyEvent& other) : m_list(std::atomic_load(&other.m_list)) {}
    JoyEvent& operator=(const JoyEvent& other) {
        std::atomic_store(&m_list, std::atomic_load(&other.m_list));
        return *this;
    }

    void Add(const Handler& handler) {
        Change([&](List& list) { list.push_back(handler); });
    }
    // Removes the last equal handler, as a delegate's removal does.
    void Remove(const Handler& handler) {
        Change([&](List& list) {
            const auto found = std::find(list.rbegin(), list.rend(), handler);
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }
    [[nodiscard]] bool HasHandlers() const {
        const std::shared_ptr<const List> list = std::atomic_load(&m_list);
        return list != nullptr && !list->empty();
    }
    // Handlers in subscription order; nothing when there are none.
    void Raise(const JoyData& data) const {
        const std::shared_ptr<const List> list = std::atomic_load(&m_list);
        if (list == nullptr) return;
        for (const Handler& handler : *list) handler(data);
    }

private:
    template <class Edit>
    void Change(Edit edit) {
        std::shared_ptr<const List> seen = std::atomic_load(&m_list);
        while (true) {
            auto next = seen != nullptr ? std::make_shared<List>(*seen) : std::make_shared<List>();
            edit(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (std::atomic_compare_exchange_weak(&m_list, &seen, replacement)) return;
        }
    }

    std::shared_ptr<const List> m_list;
};
#pragma GCC diagnostic pop

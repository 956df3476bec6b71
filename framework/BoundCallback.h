// A callback that knows what it is bound to: an object and one of its operations, or a
// free function. Two callbacks are equal when they bind the same target and the same
// operation, so a callback built anew for a removal matches the one that was added (which
// a lambda in a std::function cannot do). It does not own its target; a target that is an
// engine object is followed by handle (IsTargetGone), any other one is its owner's to remove.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "framework/TargetWatch.h"

template <class... Args>
class BoundCallback {
public:
    template <class T>
    BoundCallback(T* target, void (T::*method)(Args...))
        : m_target(static_cast<void*>(target)),
          m_watch(TargetWatch::Of(target)),
          m_methodType(&typeid(method)),
          m_call(&CallMember<T>) {
        static_assert(sizeof(method) <= kMethodStorage, "member pointer too large to bind");
        std::memcpy(m_method.data(), &method, sizeof(method));
    }

    // Bound to a free or static function.
    explicit BoundCallback(void (*function)(Args...))
        : m_target(nullptr), m_methodType(&typeid(function)), m_call(&CallFunction) {
        std::memcpy(m_method.data(), &function, sizeof(function));
    }

    void operator()(Args... args) const { m_call(*this, args...); }
    // The target was an engine object that is now destroyed.
    [[nodiscard]] bool IsTargetGone() const { return m_watch.IsGone(); }

    friend bool operator==(const BoundCallback& a, const BoundCallback& b) {
        return a.m_target == b.m_target && a.m_watch == b.m_watch && *a.m_methodType == *b.m_methodType &&
               a.m_method == b.m_method;
    }

private:
    static constexpr size_t kMethodStorage = 2 * sizeof(void*);

    template <class T>
    static void CallMember(const BoundCallback& self, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, self.m_method.data(), sizeof(method));
        (static_cast<T*>(self.m_target)->*method)(args...);
    }
    static void CallFunction(const BoundCallback& self, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, self.m_method.data(), sizeof(function));
        function(args...);
    }

    void* m_target;
    TargetWatch m_watch;
    std::array<unsigned char, kMethodStorage> m_method{};
    const std::type_info* m_methodType;
    void (*m_call)(const BoundCallback&, Args...);
};

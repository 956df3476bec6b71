// The process-wide event bus: a raiser names an event and hands over one boxed payload,
// and every listener of that name runs at once, in subscription order, before the raise
// returns. Nothing is queued or remembered. Main thread only; no lock.
#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/EventName.h"
#include "framework/EventPayloads.h"
#include "framework/SingletonSelf.h"
#include "framework/TargetWatch.h"

class EventManager : public SingletonSelf<EventManager> {
public:
    enum class EVENTTYPE { Common = 0 };

    // A listener: a target object bound to one of its operations taking the payload.
    // Two listeners are equal when they bind the same target and the same operation, so a
    // listener built anew for a removal matches the one that was added. The bus does not
    // own the target. A target that is an engine object is followed by handle: once the
    // object is destroyed (or dropped by Engine::Reset) its listeners are skipped and
    // removed at the next raise, never called. Any other target's owner removes the
    // listener before the target goes away.
    // Payloads: empty for none; values (int, float, bool, enumerations) boxed as they are;
    // texts as std::string; objects by pointer. Listeners read them back with std::any_cast.
    class EVENT {
    public:
        template <class T, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, T*, const std::any&>
        EVENT(T* target, Method method)
            : m_target(const_cast<void*>(static_cast<const void*>(target))),
              m_watch(TargetWatch::Of(target)),
              m_methodType(&typeid(Method)),
              m_call(&CallMember<T, Method>) {
            static_assert(sizeof(Method) <= kMethodStorage, "member pointer too large to bind");
            std::memcpy(m_method.data(), &method, sizeof(Method));
        }

        // A listener bound to a free or static function.
        explicit EVENT(void (*function)(const std::any&))
            : m_target(nullptr), m_methodType(&typeid(function)), m_call(&CallFunction) {
            std::memcpy(m_method.data(), &function, sizeof(function));
        }

        void operator()(const std::any& data) const { m_call(*this, data); }
        // The target was an engine object that is now destroyed.
        [[nodiscard]] bool IsTargetGone() const { return m_watch.IsGone(); }
        friend bool operator==(const EVENT& a, const EVENT& b) {
            return a.m_target == b.m_target && a.m_watch == b.m_watch && *a.m_methodType == *b.m_methodType &&
                   a.m_method == b.m_method;
        }

    private:
        static constexpr size_t kMethodStorage = 2 * sizeof(void*);

        template <class T, class Method>
        static void CallMember(const EVENT& self, const std::any& data) {
            Method method;
            std::memcpy(&method, self.m_method.data(), sizeof(Method));
            std::invoke(method, static_cast<T*>(self.m_target), data);
        }
        static void CallFunction(const EVENT& self, const std::any& data) {
            void (*function)(const std::any&);
            std::memcpy(&function, self.m_method.data(), sizeof(function));
            function(data);
        }

        void* m_target;
        TargetWatch m_watch;
        std::array<unsigned char, kMethodStorage> m_method{};
        const std::type_info* m_methodType;
        void (*m_call)(const EVENT&, const std::any&);
    };

    EventManager();

    void AddListener(std::string_view name, const EVENT& listener);
    // Appends the listener; one added twice is called twice per raise.
    void AddListener_TYPE(EVENTTYPE type, std::string_view name, const EVENT& listener);
    void RemoveListener(std::string_view name, const EVENT& listener);
    // Removes the last occurrence of an equal listener; the name goes when its list empties.
    void RemoveListener_TYPE(EVENTTYPE type, std::string_view name, const EVENT& listener);

    // A raise through a typed name: the value is converted to the declared payload type
    // here, at the raise site (EventName.h). Text payloads take the const char* form.
    template <class Payload, bool MayBeEmpty>
    requires(!std::is_void_v<Payload> && !std::is_same_v<Payload, std::string>) void InvokeEvent(
        const EventName<Payload, MayBeEmpty>& name, const std::type_identity_t<Payload>& payload) {
        InvokeEvent(EVENTTYPE::Common, name.text, std::any(payload));
    }

    // A payload that is not what the event declares (EventPayloads.h) is refused with an
    // error line and a failed debug check, and reaches no listener; the check is made
    // when the name has listeners, so a raise nobody hears stays as cheap as before.
    // Calls the listeners registered when the raise began, in order, skipping those whose
    // target object is gone (they are removed after the raise). Listeners added or
    // removed meanwhile take effect from the next raise. A listener's exception ends the
    // delivery and propagates to the raiser; the bus stays intact.
    void InvokeEvent(std::string_view name, const std::any& data = {});
    void InvokeEvent(std::string_view name, const char* text);  // boxed as std::string
    void InvokeEvent(EVENTTYPE type, std::string_view name, const std::any& data = {});
    void InvokeEvent(EVENTTYPE type, std::string_view name, const char* text);

    // Listeners registered under the name (0 when the name is absent).
    [[nodiscard]] int ListenerCount(std::string_view name, EVENTTYPE type = EVENTTYPE::Common) const;
    [[nodiscard]] bool HasEvent(std::string_view name, EVENTTYPE type = EVENTTYPE::Common) const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    // Shared so that a raise keeps its snapshot while listeners change the live list:
    // a change made during a raise copies the list first (copy on write). The name's
    // declared payload is looked up once, when its first listener comes.
    struct Listeners {
        std::vector<EVENT> items;
        const EventPayload* payload = nullptr;
    };
    using ListenerList = std::shared_ptr<Listeners>;
    using NameMap = std::unordered_map<std::string, ListenerList, NameHash, std::equal_to<>>;

    const NameMap* FindMap(EVENTTYPE type) const;
    // Drops the name's listeners whose engine-object target is gone.
    void RemoveGoneListeners(EVENTTYPE type, std::string_view name);

    std::unordered_map<EVENTTYPE, NameMap> m_eventDic;
};

// Delivering one event to the handlers on an object: every enabled component of the
// object that implements the handler interface gets it, in component order, each call an
// exception boundary. GetEventHandler finds the nearest object up the hierarchy that has
// such a handler (drags and presses bubble up this way).
#pragma once

#include <exception>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/detail/Liveness.h"

namespace engine {

class ExecuteEvents {
public:
    // True when at least one handler received the call.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* target, Call&& call) {
        if (target == nullptr || !target->IsActiveInHierarchy()) return false;
        bool handled = false;
        for (size_t i = 0; i < target->GetComponentCount(); ++i) {
            Component* component = target->GetComponentAt(i);
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler == nullptr || !detail::IsLive(*component)) continue;
            handled = true;
            try {
                call(*handler);
            } catch (const std::exception& error) {
                Log::Exception("UI event {} on '{}' failed: {}", typeid(Handler).name(), target->GetName(),
                               error.what());
            } catch (...) {
                Log::Exception("UI event {} on '{}' failed", typeid(Handler).name(), target->GetName());
            }
            // A handler may deactivate the object; the rest of it hears nothing more.
            if (!target->IsActiveInHierarchy()) break;
        }
        return handled;
    }

    template <typename Handler>
    [[nodiscard]] static bool CanHandle(const GameObject& object) {
        return detail::HasLive<Handler>(object);
    }

    // The object itself or its nearest ancestor with a live Handler; null when none.
    template <typename Handler>
    [[nodiscard]] static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* at = start != nullptr ? start->GetTransform() : nullptr; at != nullptr;
             at = at->GetParent()) {
            GameObject* object = at->GetGameObject();
            if (object->IsActiveInHierarchy() && CanHandle<Handler>(*object)) return object;
        }
        return nullptr;
    }

    // Delivers to GetEventHandler(start); returns the object that handled it, or null.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
        GameObject* handler = GetEventHandler<Handler>(start);
        if (handler != nullptr) Execute<Handler>(handler, call);
        return handler;
    }
};

}  // namespace engine

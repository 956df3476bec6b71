// Finding a widget by name or path below a parent when its exact place is not known.
#pragma once

#include <string_view>

#include "engine/core/Transform.h"

class UITools {
public:
    // The parent's own path lookup of `name`; failing that, each child in order is searched
    // the same way (recursively) and the first hit wins. Null when nothing matches.
    [[nodiscard]] static engine::Transform* FindPointedChild(std::string_view name,
                                                             engine::Transform* parent);
    // The T on that transform; null when no transform matches.
    template <class T>
    [[nodiscard]] static T* FindPointedChild(std::string_view name, engine::Transform* parent) {
        engine::Transform* found = FindPointedChild(name, parent);
        return found != nullptr ? found->GetComponent<T>() : nullptr;
    }
};

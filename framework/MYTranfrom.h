// Component lookup by child path below a transform, as the screens use it for widgets.
#pragma once

#include <string_view>

#include "engine/core/Transform.h"

class MYTranfrom {
public:
    // Component T of the child at the slash-separated path (inactive children included),
    // the transform's own for an empty path; null when the child or the component is missing.
    template <class T>
    static T* GetComp(const engine::Transform* transform, std::string_view path) {
        if (transform == nullptr) return nullptr;
        const engine::Transform* target = path.empty() ? transform : transform->Find(path);
        return target == nullptr ? nullptr : target->GetComponent<T>();
    }
};

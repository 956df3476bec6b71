// The parent's own path lookup first, then each child's subtree in turn.
#include "framework/UITools.h"

using namespace engine;

Transform* UITools::FindPointedChild(std::string_view name, Transform* parent) {
    if (parent == nullptr) return nullptr;
    if (Transform* direct = parent->Find(name)) return direct;
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        if (Transform* found = FindPointedChild(name, parent->GetChild(i))) return found;
    }
    return nullptr;
}

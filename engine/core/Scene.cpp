// Scene queries.
#include "engine/core/Scene.h"

#include "engine/core/Transform.h"

namespace engine {

// Returns a copy in root order, so callers can add or move roots while looping over it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (Transform* root : m_roots) roots.push_back(root->GetGameObject());
    return roots;
}

}  // namespace engine

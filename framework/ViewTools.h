// The name map of a screen's objects: the screens collect their widgets once at creation
// and then look them up by object name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"

class ViewTools {
public:
    using ObjectMap = std::map<std::string, engine::Handle<engine::GameObject>, std::less<>>;

    // Every object of the tree under `root`, root and inactive objects included, visited
    // depth first in child order (a parent before its children); of two objects with one
    // name the one visited later wins.
    [[nodiscard]] static ObjectMap collectAllGameObjects(engine::GameObject* root);
    // The recursive step: adds or replaces `object`, then visits its children in order.
    static void collectAllGameObject(ObjectMap& map, engine::GameObject* object);
    // Every material of every renderer in the object's active tree, renderer by renderer.
    [[nodiscard]] static std::vector<engine::Material*> GetMaterialsByTargetEffect(
        engine::GameObject* object);
};

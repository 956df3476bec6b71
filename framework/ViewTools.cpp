// Walking a screen's tree by transform, so inactive widgets are found too.
#include "framework/ViewTools.h"

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

using namespace engine;

// A null root gives an empty map, so later lookups simply miss.
ViewTools::ObjectMap ViewTools::collectAllGameObjects(GameObject* root) {
    ObjectMap map;
    if (root != nullptr) collectAllGameObject(map, root);
    return map;
}

void ViewTools::collectAllGameObject(ObjectMap& map, GameObject* object) {
    // Storing before descending lets a descendant replace its ancestor: for "Icon" holding a child
    // "Icon", the child's handle remains.
    map.insert_or_assign(object->GetName(), Handle<GameObject>(object));
    const Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        collectAllGameObject(map, transform->GetChild(i)->GetGameObject());
    }
}

std::vector<Material*> ViewTools::GetMaterialsByTargetEffect(GameObject* object) {
    std::vector<Material*> materials;
    if (object == nullptr) return materials;
    for (Renderer* renderer : object->GetComponentsInChildren<Renderer>()) {
        // Nothing is filtered, so a material returned by two renderers appears twice in the
        // result.
        for (Material* material : renderer->GetMaterials()) materials.push_back(material);
    }
    return materials;
}

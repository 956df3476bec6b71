/*
 * Finds walls and trees by tag on two levels of the floor: the parts of each chunk and the direct
 * children of those parts. Anything deeper is not searched.
 */
#include "game/FloorObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/TagConfig.h"
#include "game/MapCtrl.h"

using namespace engine;

bool IsFloorObstacle(const GameObject* object) {
    const std::string& tag = object->GetTag();
    return tag == TagConfig::TAG_Wall || tag == TagConfig::TAG_Tree;
}

void ForEachFloorObstacle(const std::function<void(GameObject* obstacle)>& visit) {
    GameObject* floorRoot = MapCtrl::Instance()->mapObj.Get();
    // Without a floor there is nothing to visit; the MapCtrl instance itself must exist.
    if (floorRoot == nullptr) return;
    Transform* chunks = floorRoot->GetTransform();
    for (int c = 0; c < chunks->GetChildCount(); ++c) {
        Transform* chunk = chunks->GetChild(c);
        for (int g = 0; g < chunk->GetChildCount(); ++g) {
            Transform* part = chunk->GetChild(g);
            if (IsFloorObstacle(part->GetGameObject())) {
                // The loops read the child counts live, so visit should not add, remove or reorder
                // floor children.
                visit(part->GetGameObject());
                // A tagged part counts as one obstacle, and its children are not visited
                // separately.
                continue;
            }
            for (int h = 0; h < part->GetChildCount(); ++h) {
                GameObject* piece = part->GetChild(h)->GetGameObject();
                if (IsFloorObstacle(piece)) visit(piece);
            }
        }
    }
}

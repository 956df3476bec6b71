// A scene helper for hand-made maps: turns map goods into entities under `monster`.
// Nothing in the run's flow calls it; it acts only where a scene holds it.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "game/MapGoods.h"

class MapCreator : public engine::Behaviour {
public:
    static constexpr const char* kSoldierTemplate = "Game/Solider/SoliderNode3001";
    static constexpr int kGoodsPerMap = 20;
    static constexpr float kRowDepth = 1.23f;  // world z per map row

    struct CreateData {
        engine::Handle<engine::Transform> parent;
        int entityid = 0;
        engine::Vector2 v;  // the map cell
        float x = 0.0f;     // world x and z of the cell
        float y = 0.0f;
        bool m_bElite = false;
        bool bDivide = false;
        bool bCall = false;
    };

    engine::Handle<engine::Transform> monster;  // parent of created entities
    int mapId = 1;
    engine::Vector2 CombineOffset;

    // The goods of the map: always twenty soldiers, ids 3000 to 3019.
    [[nodiscard]] std::vector<MapGoods> GoodsOfMap() const;
    // An entity for soldier and boss goods; null for any other.
    engine::GameObject* CreateOneGoods(const MapGoods& good, float x, float y);
    engine::GameObject* CreateEntity(const CreateData& data);
    [[nodiscard]] engine::Vector3 GetWorldPosition(float x, float y) const;
    [[nodiscard]] engine::Vector3 GetWorldPositionUnscale(float x, float y) const;

protected:
    void Start() override;
};

ENGINE_COMPONENT(MapCreator, engine::Behaviour, monster, mapId, CombineOffset);

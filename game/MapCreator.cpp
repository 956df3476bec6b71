/*
 * Turns a map cell into a live entity. CreateOneGoods filters the goods by type, converts the cell
 * to a world position and packs both into a CreateData; CreateEntity clones the template from it,
 * places the clone and passes it to the game hook with the entity id.
 */
#include "game/MapCreator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/ResManager.h"
#include "game/GameHooks.h"

using namespace engine;

void MapCreator::Start() {
    // The goods are walked, as the map's loader does, but nothing is created at start.
    for (const MapGoods& good : GoodsOfMap()) (void)good;
}

std::vector<MapGoods> MapCreator::GoodsOfMap() const {
    std::vector<MapGoods> goods;
    goods.reserve(kGoodsPerMap);
    for (int i = 0; i < kGoodsPerMap; ++i) goods.emplace_back(MapGoods::kFirstSoldierId + i);
    return goods;
}

// Rows count downwards against z: with CombineOffset (0, 10), cell (2, 4) lands at x 2, z (10 - 4)
// * 1.23 = 7.38.
Vector3 MapCreator::GetWorldPosition(float x, float y) const {
    return {x + CombineOffset.x, 0.0f, (CombineOffset.y - y) * kRowDepth};
}

Vector3 MapCreator::GetWorldPositionUnscale(float x, float y) const {
    return {x + CombineOffset.x, 0.0f, CombineOffset.y - y};
}

GameObject* MapCreator::CreateOneGoods(const MapGoods& good, float x, float y) {
    if (good.type != MapGoodType::Soldier && good.type != MapGoodType::Boss) return nullptr;
    CreateData data;
    data.parent = monster;
    data.entityid = good.id;
    data.v = Vector2(x, y);
    const Vector3 world = GetWorldPosition(x, y);
    data.x = world.x;
    // The record's y carries world z, not height; CreateEntity puts it back on the z axis.
    data.y = world.z;
    return CreateEntity(data);
}

GameObject* MapCreator::CreateEntity(const CreateData& data) {
    // Bosses use this template too; only the id given to the hook tells them apart.
    GameObject* prototype = ResManager::Load<GameObject>(kSoldierTemplate);
    if (prototype == nullptr) {
        Log::Error("MapCreator: no template {}; entity {} is not created", kSoldierTemplate, data.entityid);
        return nullptr;
    }
    GameObject* entity = Object::Instantiate(prototype, data.parent.Get());
    Transform* transform = entity->GetTransform();
    transform->SetPosition(Vector3(data.x, 0.0f, data.y));
    transform->SetLocalScale(Vector3::One());
    transform->SetRotation(Quaternion::Identity());
    GameHooks::Current().InitEntityBase(entity, data.m_bElite, data.bCall, data.bDivide, data.entityid);
    return entity;
}

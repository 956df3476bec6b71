/*
 * Hands out pooled bullets carrying the flight component their weapon asks for, and keeps a handle
 * to each one in a list. GetBullet draws the object from PoolManager and FlightOf finds or adds
 * the component; Prepare does that work early for idle objects. Forget drops one bullet from the
 * list, and ClearAllBullet disposes of those still on it.
 */
#include "combat/BulletFacory.h"

#include <algorithm>

#include "combat/BulletLine.h"
#include "combat/BulletParabola.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "framework/PoolManager.h"
#include "model/WeaponInfo.h"

using namespace engine;

BulletFacory::BulletFacory() {
    // Keeps bullets from colliding with one another.
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer, true);
}

BaseBullet* BulletFacory::GetBullet(const WeaponInfo& weaponInfo, Transform* owner) {
    Transform* muzzle = owner != nullptr ? owner->Find(weaponInfo.ShotPortRelativePath) : nullptr;
    const Vector3 position = muzzle != nullptr ? muzzle->GetPosition() : Vector3{0.0f, 0.0f, 0.0f};
    GameObject* object = PoolManager::Instance()->GetPool(weaponInfo.BulletPath, position, nullptr);
    if (object == nullptr) return nullptr;
    BaseBullet* bullet = FlightOf(*object, weaponInfo.BulletPathType);
    // A path type outside the enum gives no component, so the object goes back to the pool and not
    // astray.
    if (bullet == nullptr) {
        PoolManager::Instance()->AddPool(object);
        return nullptr;
    }
    // In flight at the scene's root: its per-frame move then needs no parent's matrices.
    if (object->GetTransform()->GetParent() != nullptr) object->GetTransform()->SetParent(nullptr, true);
    bullet->BulletCfgID = weaponInfo.WeaponId;
    _list.emplace_back(bullet);
    return bullet;
}

// Reuses a component left from an earlier flight, so a recycled object does not gain a second one
// of the same type.
BaseBullet* BulletFacory::FlightOf(GameObject& object, BulletPathType type) {
    switch (type) {
        case BulletPathType::Paraboola:
            if (BaseBullet* bullet = object.GetComponent<BulletParabola>()) return bullet;
            return object.AddComponent<BulletParabola>();
        case BulletPathType::Line:
            if (BaseBullet* bullet = object.GetComponent<BulletLine>()) return bullet;
            return object.AddComponent<BulletLine>();
    }
    return nullptr;
}

void BulletFacory::Prepare(std::string_view path, BulletPathType type, int inFlight) {
    PoolManager* pool = PoolManager::Instance();
    // Taken out and handed back in the same order, so the pool's idle order stays.
    m_preparing.clear();
    // Every idle object is taken out before any goes back; otherwise the loop could be given the
    // same one again.
    for (int idle = pool->IdleCount(path); idle > 0; --idle) {
        GameObject* object = pool->GetPool(path, Vector3{}, nullptr);
        if (object == nullptr) break;
        m_preparing.push_back(object);
        (void)FlightOf(*object, type);
    }
    for (GameObject* object : m_preparing) pool->AddPool(object);
    m_preparing.clear();
    // Room for the bullets to come, so adding them does not reallocate: 10 listed and 48 expected
    // reserve 58.
    _list.reserve(_list.size() + static_cast<size_t>(std::max(0, inFlight)));
}

// Searches from the newest end and fills the gap with the last entry, so order is not kept:
// forgetting B in A, B, C, D leaves A, D, C.
void BulletFacory::Forget(BaseBullet* bullet) {
    auto found = std::find_if(_list.rbegin(), _list.rend(),
                              [bullet](const Handle<BaseBullet>& held) { return held.Get() == bullet; });
    if (found == _list.rend()) return;
    *found = _list.back();
    _list.pop_back();
}

void BulletFacory::ClearAllBullet() {
    if (_list.empty()) return;
    // Swapped out first, so a Forget call made during Dispose edits _list and not the vector being
    // walked.
    _clearing.swap(_list);
    for (const Handle<BaseBullet>& held : _clearing)
        if (BaseBullet* bullet = held.Get()) bullet->Dispose();
    _clearing.clear();
    _list.clear();
}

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
    Physics::IgnoreLayerCollision(kBulletLayer, kBulletLayer, true);
}

BaseBullet* BulletFacory::GetBullet(const WeaponInfo& weaponInfo, Transform* owner) {
    Transform* muzzle = owner != nullptr ? owner->Find(weaponInfo.ShotPortRelativePath) : nullptr;
    const Vector3 position = muzzle != nullptr ? muzzle->GetPosition() : Vector3{0.0f, 0.0f, 0.0f};
    GameObject* object = PoolManager::Instance()->GetPool(weaponInfo.BulletPath, position, nullptr);
    if (object == nullptr) return nullptr;
    BaseBullet* bullet = nullptr;
    switch (weaponInfo.BulletPathType) {
        case BulletPathType::Paraboola:
            bullet = object->GetComponent<BulletParabola>();
            if (bullet == nullptr) bullet = object->AddComponent<BulletParabola>();
            break;
        case BulletPathType::Line:
            bullet = object->GetComponent<BulletLine>();
            if (bullet == nullptr) bullet = object->AddComponent<BulletLine>();
            break;
        default:
            PoolManager::Instance()->AddPool(object);
            return nullptr;
    }
    // In flight at the scene's root: its per-frame move then needs no parent's matrices.
    if (object->GetTransform()->GetParent() != nullptr) object->GetTransform()->SetParent(nullptr, true);
    bullet->BulletCfgID = weaponInfo.WeaponId;
    _list.emplace_back(bullet);
    return bullet;
}

void BulletFacory::Forget(BaseBullet* bullet) {
    auto found = std::find_if(_list.rbegin(), _list.rend(),
                              [bullet](const Handle<BaseBullet>& held) { return held.Get() == bullet; });
    if (found == _list.rend()) return;
    *found = _list.back();
    _list.pop_back();
}

void BulletFacory::ClearAllBullet() {
    if (_list.empty()) return;
    _clearing.swap(_list);
    for (const Handle<BaseBullet>& held : _clearing)
        if (BaseBullet* bullet = held.Get()) bullet->Dispose();
    _clearing.clear();
    _list.clear();
}

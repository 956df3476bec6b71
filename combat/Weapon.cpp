/*
 * Keeps two counters running on frame time and hands out bullets from the pool. Start seeds both
 * counters with one full interval before Update drives CheckShoot.
 */
#include "combat/Weapon.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "framework/DataManager.h"
#include "framework/PoolManager.h"

using namespace engine;

void Weapon::Start() {
    timeShoot = timeShootInteral();
    timePass = timeShootInteral();
}

void Weapon::CheckShoot() {
    const float delta = Time::DeltaTime();
    timeShoot += delta;
    timePass += delta;
    // Subtracting keeps the remainder: 0.07 plus a 0.02 frame leaves 0.02.
    if (timeShoot >= timeShootInteral()) timeShoot -= timeShootInteral();
    if (timePass >= 1.0f) timePass = 0.0f;
}

ItemDataModule* Weapon::ItemData() {
    return DataManager::Instance().GetDataModule<ItemDataModule>();
}

GameObject* Weapon::CloneBullet(Vector3 pos) {
    GameObject* bullet = PoolManager::Instance()->GetPool(kBulletFolder, kBulletName, pos);
    if (bullet == nullptr) return nullptr;
    // A pooled object can return with tweens from its last use.
    TweenManager::Get().KillTarget(bullet->GetTransform(), false);
    return bullet;
}

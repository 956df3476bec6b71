// The weapon of an earlier shooting design: it keeps its firing clock and never shoots.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/ItemDataModule.h"
#include "game/StoneBodies.h"
#include "model/WeaponInfo.h"

class Weapon : public engine::Behaviour {
public:
    static constexpr const char* kBulletFolder = "Prefabs/Bullet/";
    static constexpr const char* kBulletName = "bullet";

    std::shared_ptr<WeaponInfo> _weaponInfo;  // never set
    float timeShoot = 0.0f;
    float timePass = 0.0f;

    virtual std::vector<Enemy*> SearchEnemyList() { return {}; }
    virtual std::vector<Enemy*> LockEnemyList() { return {}; }
    virtual void Attack(const std::vector<Enemy*>& enemyList) { (void)enemyList; }

    [[nodiscard]] static float timeShootInteral() { return 0.07f; }
    [[nodiscard]] static float timeOfInteralShoot() { return 1.0f / 19.0f; }
    [[nodiscard]] static float BulltSpeed() { return 19.0f; }
    [[nodiscard]] static int ShootNum() { return 0; }
    [[nodiscard]] static int MaxNumSingle() { return 19; }
    [[nodiscard]] static ItemDataModule* ItemData();
    void ResetLeftBullet() {}
    // The pooled "bullet" at pos, its tweens killed; null when there is no bullet template.
    engine::GameObject* CloneBullet(engine::Vector3 pos);
    void CheckShoot();

protected:
    void Start() override;
    void Update() override { CheckShoot(); }
};

ENGINE_COMPONENT(Weapon, engine::Behaviour);

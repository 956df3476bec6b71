// A role and weapon set by hand instead of from the tables, for combat tests and
// benchmarks: role "test" with 10 attack, 600 of 600 hit points and a reach of 12; weapon
// "1" firing the player bullet template at speed 10, one bullet of one column of one port.
#pragma once

#include <memory>

#include "model/RoleAttributes.h"
#include "model/RoleInfo.h"
#include "model/WeaponInfo.h"

namespace testsupport {

class TestWeapon : public WeaponInfo {
public:
    TestWeapon() : WeaponInfo("test") {
        WeaponId = "1";
        BulletPath = "Prefabs/Bullet/PlayerBullet";
        WeaponRelativePaths = {"Gun"};
        ShotPortRelativePath = "Muzzle";
        BulletSpeed = 10.0f;
        BulletCountPreColumn = 1;
        ColumnCountPerShotPort = 1;
        ColumnDistance = 0.0f;
        ShotPortCount = 1;
        AnglePerShotPort = 15.0f;
    }
    [[nodiscard]] std::shared_ptr<WeaponInfo> Clone(DeepCloneContext&) const override { return nullptr; }
};

class TestRole : public RoleInfo {
public:
    TestRole() : RoleInfo("test") {
        RoleAttributes = std::make_shared<::RoleAttributes>("test");
        RoleAttributes->Attack = 10;
        RoleAttributes->Hp = 600;
        RoleAttributes->MaxHp = 600;
        RoleAttributes->AttackDistance = 12.0f;
        WeaponInfo = std::make_shared<TestWeapon>();
    }
    [[nodiscard]] std::shared_ptr<RoleInfo> Clone(DeepCloneContext&) const override { return nullptr; }
};

}  // namespace testsupport

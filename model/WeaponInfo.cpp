// Muzzles and targets are engine objects held by handle: a destroyed muzzle or target
// reads as null instead of dangling.
#include "model/WeaponInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "model/ModelHooks.h"
#include "model/detail/ModelTables.h"
#include "model/detail/ModelText.h"

using namespace engine;

// Holds a weapon's table data, its volley numbers and the places it fires from. ChangeWeaponId
// stores the id and paths, and InitWeaponInfo then loads the numbers for that id.
// SetShotPortTransforms needs those paths to find the muzzles under the fighter, and
// GetShotPortTransform picks one by index or falls back to the fighter or the hero.
WeaponInfo::WeaponInfo(std::string_view roleId) : RoleId(roleId) {}

void WeaponInfo::ChangeWeaponId(std::string_view weaponId) {
    WeaponId = weaponId;
    if (WeaponId.empty()) return;
    const auto* row = ModelTables::Tables().GetWeapon_WeaponDataModelInstance().GetElementById(WeaponId);
    // An unknown id is still stored in WeaponId, while the paths and flight type of the previous
    // weapon remain.
    if (row == nullptr) return;
    PrefabPath = row->PrefabPath;
    BulletPath = row->BulletPath;
    WeaponRelativePaths = ModelText::SplitKeepEmpty(row->WeaponRelativePaths, ',');
    BulletPathType = static_cast<::BulletPathType>(row->BulletPathType);
    ShotPortRelativePath = row->ShotPortRelativePath;
}

void WeaponInfo::InitWeaponInfo() {
    if (WeaponId.empty()) return;
    const auto* row = ModelTables::Tables().GetWeapon_WeaponDataModelInstance().GetElementById(WeaponId);
    if (row == nullptr) return;
    // Plain assignment: anything the add methods put on top before this call is replaced.
    BulletSpeed = row->BulletSpeed;
    BulletCountPreColumn = row->BulletCountPreColumn;
    ShotMutBulletInterval = row->ShotMutBulletInterval;
    ColumnCountPerShotPort = row->ColumnCountPerShotPort;
    ColumnDistance = row->ColumnDistance;
    ShotPortCount = row->ShotPortCount;
    AnglePerShotPort = row->AnglePerShotPort;
}

// The add methods set no lower bound, so a negative amount can take a number below zero; the
// whole-number ones saturate instead of overflowing.
void WeaponInfo::AddBulletSpeed(float v) {
    BulletSpeed += v;
}
void WeaponInfo::AddBulletCountPreColumn(int32_t v) {
    BulletCountPreColumn = ModelText::SaturatingAdd(BulletCountPreColumn, v);
}
void WeaponInfo::AddShotMutBulletInterval(float v) {
    ShotMutBulletInterval += v;
}
void WeaponInfo::AddColumnCountPerShotPort(int32_t v) {
    ColumnCountPerShotPort = ModelText::SaturatingAdd(ColumnCountPerShotPort, v);
}
void WeaponInfo::AddColumnDistance(float v) {
    ColumnDistance += v;
}
void WeaponInfo::AddShotPortCount(int32_t v) {
    ShotPortCount = ModelText::SaturatingAdd(ShotPortCount, v);
}
void WeaponInfo::AddAnglePerShotPort(float v) {
    AnglePerShotPort += v;
}

void WeaponInfo::SetShotPortTransforms(GameObject* roleObject) {
    Transform* fighter = roleObject != nullptr ? roleObject->GetTransform() : nullptr;
    // A null object clears the handle, and GetShotPortTransform then turns to the hero.
    _battleObjectTransform = fighter;
    if (fighter == nullptr || WeaponRelativePaths.empty()) return;
    for (const std::string& weaponPath : WeaponRelativePaths) {
        Transform* weapon = fighter->Find(weaponPath);
        // A missing part takes no slot, so indices count found muzzles, not paths: if the second
        // of three is missing, index 1 is the third path's muzzle.
        if (weapon == nullptr) continue;
        if (Transform* muzzle = weapon->Find(ShotPortRelativePath)) _shotPortTransforms.emplace_back(muzzle);
    }
}

Transform* WeaponInfo::GetShotPortTransform() {
    // An index outside the list is no error; it leads to the fallback below, as does a muzzle
    // destroyed since it was collected.
    if (ShorPortTransformsIndex >= 0 &&
        ShorPortTransformsIndex < static_cast<int32_t>(_shotPortTransforms.size())) {
        if (Transform* muzzle = _shotPortTransforms[static_cast<size_t>(ShorPortTransformsIndex)].Get())
            return muzzle;
    }
    Transform* fighter = _battleObjectTransform.Get();
    if (fighter == nullptr) {
        GameObject* hero = ModelHooks::HeroObject()();
        if (hero == nullptr) {
            Log::Warning("WeaponInfo of role {}: no fighter object and no hero to fire from", RoleId);
            return nullptr;
        }
        fighter = hero->GetTransform();
        // Remembered so that later calls skip the hero lookup; once that object is destroyed the
        // handle reads null and the hero is asked for again.
        _battleObjectTransform = fighter;
    }
    // The animated model is preferred to the object's own transform, which is used only when no
    // Animator is found.
    if (const Animator* model = fighter->GetGameObject()->GetComponentInChildren<Animator>()) {
        return model->GetGameObject()->GetTransform();
    }
    Log::Warning("WeaponInfo of role {}: {} has no animated model; firing from the object itself", RoleId,
                 fighter->GetGameObject()->GetName());
    return fighter;
}

// Stored unchecked; GetShotPortTransform tests the range at each use.
void WeaponInfo::SetShorPortTransformsIndex(int32_t index) {
    ShorPortTransformsIndex = index;
}

void WeaponInfo::SetBattleTargetTransform(Transform* target) {
    BattleTargetTransform = target;
    // Kept when the target becomes null, so the last known position remains available after the
    // target is gone. It is taken at this call and does not follow a moving target.
    if (target != nullptr) BattleTargetTransformLastPos = target->GetPosition();
}

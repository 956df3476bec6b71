// A fighter's weapon: template paths, flight type and the seven volley numbers from its
// weapon row, the muzzles collected from the fighter's object and the aim target. Base of
// the player and monster forms; each is made by its Create, which runs the virtual
// ChangeWeaponId once the object is whole, so the derived form's change is the one that runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "framework/save/DeepCloneContext.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

enum class BulletPathType : int32_t { Line = 0, Paraboola = 1 };

class WeaponInfo {
public:
    virtual ~WeaponInfo() = default;

    // Stores WeaponId; when it is not empty takes the paths, the flight type and the muzzle
    // path from that weapon row. The base form leaves the seven volley numbers alone.
    virtual void ChangeWeaponId(std::string_view weaponId);
    // Copies the seven volley numbers from the row of WeaponId; nothing for an empty id.
    void InitWeaponInfo();

    // number := number + v, without bound (skills use them).
    void AddBulletSpeed(float v);
    void AddBulletCountPreColumn(int32_t v);
    void AddShotMutBulletInterval(float v);
    void AddColumnCountPerShotPort(int32_t v);
    void AddColumnDistance(float v);
    void AddShotPortCount(int32_t v);
    void AddAnglePerShotPort(float v);

    // Collects the muzzle (ShotPortRelativePath) under each weapon child (WeaponRelativePaths)
    // of the fighter's object and appends them; the list is never cleared, so binding the
    // same object again appends the same muzzles again.
    void SetShotPortTransforms(engine::GameObject* roleObject);
    // The muzzle at ShorPortTransformsIndex when there is one; otherwise the first animated
    // model on or below the fighter's object (the hero's object when none was bound, which
    // is then kept as the fighter's). Null when there is no object at all.
    [[nodiscard]] engine::Transform* GetShotPortTransform();
    void SetShorPortTransformsIndex(int32_t index);
    // Stores the target and notes its world position now; null clears the target and keeps
    // the last position.
    void SetBattleTargetTransform(engine::Transform* target);

    // This object's part of a deep copy (see DeepCloneContext): the engine objects it refers
    // to are shared with the copy, never duplicated.
    [[nodiscard]] virtual std::shared_ptr<WeaponInfo> Clone(DeepCloneContext& context) const = 0;

    std::string WeaponId;
    std::string PrefabPath;
    std::string BulletPath;                        // resource path and pool key of the bullet template
    std::vector<std::string> WeaponRelativePaths;  // child paths of the weapon objects on the fighter
    float BulletSpeed = 0.0f;
    ::BulletPathType BulletPathType = ::BulletPathType::Line;
    int32_t BulletCountPreColumn = 0;    // bullets one after another in each column
    float ShotMutBulletInterval = 0.0f;  // seconds between the bullets of a column
    int32_t ColumnCountPerShotPort = 0;  // parallel columns per fan direction
    float ColumnDistance = 0.0f;         // sideways spacing of the columns
    int32_t ShotPortCount = 0;           // fan directions of a volley
    float AnglePerShotPort = 0.0f;       // degrees between two fan directions
    std::string ShotPortRelativePath;    // child path of the muzzle under each weapon object
    std::string RoleId;                  // the owning role
    engine::Handle<engine::Transform> BattleTargetTransform;  // current aim target, not owned
    engine::Vector3 BattleTargetTransformLastPos;             // the target's position when it was set
    int32_t ShorPortTransformsIndex = 0;                      // the muzzle that fires next

protected:
    // Stores RoleId only; the Create of each form finishes the construction.
    explicit WeaponInfo(std::string_view roleId);
    WeaponInfo(const WeaponInfo&) = default;
    WeaponInfo& operator=(const WeaponInfo&) = default;

    // Two-phase creation: the object first, then the virtual ChangeWeaponId.
    template <class T>
    static std::shared_ptr<T> Build(std::string_view roleId, std::string_view weaponId) {
        std::shared_ptr<T> weapon(new T(roleId));
        weapon->ChangeWeaponId(weaponId);
        return weapon;
    }

private:
    std::vector<engine::Handle<engine::Transform>> _shotPortTransforms;
    engine::Handle<engine::Transform> _battleObjectTransform;
};

using WeaponInfoList = std::vector<std::shared_ptr<WeaponInfo>>;

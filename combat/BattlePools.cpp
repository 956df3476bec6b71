#include "combat/BattlePools.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "combat/BaseBullet.h"
#include "combat/BulletFacory.h"
#include "combat/OrdinaryMonster.h"
#include "combat/Player.h"
#include "combat/SkillBehavior.h"
#include "combat/SkillNormalAttack.h"
#include "combat/SkillRangeDrawTool.h"
#include "framework/DataManager.h"
#include "framework/EffectPool.h"
#include "framework/PoolManager.h"
#include "model/DropManager.h"
#include "model/RoleManager.h"
#include "model/RoleInfo.h"
#include "model/WeaponInfo.h"

namespace {

// How many of an effect one monster on the field holds at once, at most, and the least a
// battle keeps: the largest counts long battles of every kind reached, with room to spare.
struct Share {
    std::string_view folder;
    std::string_view name;
    float perMonster;
    int floor;
};

constexpr std::string_view kEffects = EffectPool<engine::Transform>::kFolder;
constexpr std::string_view kNoFolder;

const Share kShares[] = {
    {kEffects, OrdinaryMonster::kBloodName, 1.0f, 1},
    {kEffects, Player::kDamageName, 0.6f, 16},
    {kEffects, OrdinaryMonster::kDamageName, 0.5f, 8},
    {kEffects, OrdinaryMonster::kCritDamageName, 0.25f, 4},
    {kEffects, OrdinaryMonster::kHitEffect, 0.5f, 8},
    {kEffects, BaseBullet::kExplosionEffect, 0.25f, 8},
    {kEffects, SkillNormalAttack::kShotEffect, 0.0f, 8},
    {kEffects, SkillBehavior::kDashTrail, 0.4f, 8},
    {kEffects, SkillBehavior::kBlink, 0.3f, 8},
    {kNoFolder, SkillRangeDrawTool::kRectanglePath, 0.15f, 4},
    {kNoFolder, SkillRangeDrawTool::kCirclePath, 0.15f, 4},
    {kNoFolder, DropManager::kDropGoodsPath, 1.0f, 8},
};

// Bullets in flight at once per shooter on the field, and for the hero's weapon.
constexpr float kBulletsPerMonster = 3.0f;
constexpr int kBulletFloor = 8;
constexpr int kHeroBullets = 48;

int CountFor(float perMonster, int floor, float monsters) {
    return std::max(floor, static_cast<int>(std::ceil(perMonster * monsters)));
}

// The bullet template and flight of a role's weapon; no path without a weapon row.
struct Bullets {
    std::string_view path;
    BulletPathType type = BulletPathType::Line;
};

Bullets BulletsOf(const std::string& roleId) {
    auto& tables = DataManager::Instance().localDataManager;
    const auto* role = tables.GetRole_RoleDataModelInstance().GetElementById(roleId);
    if (role == nullptr || role->WeaponId.empty()) return {};
    const auto* weapon = tables.GetWeapon_WeaponDataModelInstance().GetElementById(role->WeaponId);
    if (weapon == nullptr) return {};
    return {weapon->BulletPath, static_cast<BulletPathType>(weapon->BulletPathType)};
}

void FillBullets(std::string_view path, BulletPathType type, int count) {
    PoolManager::Instance()->Prefill(path, count);
    BulletFacory::Instance().Prepare(path, type, count);
}

}  // namespace

void BattlePools::PrefillLevel(const std::vector<std::string>& roleIds, int liveMonsters) {
    PoolManager* pool = PoolManager::Instance();
    const float monsters = static_cast<float>(std::max(0, liveMonsters));
    std::string path;
    for (const Share& share : kShares) {
        path.assign(share.folder).append(share.name);
        pool->Prefill(path, CountFor(share.perMonster, share.floor, monsters));
    }
    // Each weapon's share of the crowd is its monsters' share of the ids.
    std::map<std::string, std::pair<int, BulletPathType>, std::less<>> shooters;
    int known = 0;
    for (const std::string& id : roleIds) {
        const Bullets bullets = BulletsOf(id);
        if (bullets.path.empty()) continue;
        auto& entry = shooters[std::string(bullets.path)];
        ++entry.first;
        entry.second = bullets.type;
        ++known;
    }
    for (const auto& [path, weapon] : shooters) {
        const float share = monsters * static_cast<float>(weapon.first) / static_cast<float>(known);
        FillBullets(path, weapon.second, CountFor(kBulletsPerMonster, kBulletFloor, share));
    }
    // The hero's on top of those of his still in flight. At a run's start the level is set
    // up before the hero gets his copy of the player's role: the player's weapon is his.
    const WeaponInfo* weapon = nullptr;
    if (Player* hero = Player::Instance(); hero != nullptr && hero->RoleInfo != nullptr)
        weapon = hero->RoleInfo->WeaponInfo.get();
    if ((weapon == nullptr || weapon->BulletPath.empty()) && RoleManager::PlayerRoleInfo)
        weapon = RoleManager::PlayerRoleInfo.Get()->WeaponInfo.get();
    if (weapon != nullptr && !weapon->BulletPath.empty())
        FillBullets(weapon->BulletPath, weapon->BulletPathType,
                    pool->HandedOutCount(weapon->BulletPath) + kHeroBullets);
}

#include "combat/BattlePools.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "combat/BaseBullet.h"
#include "combat/OrdinaryMonster.h"
#include "combat/Player.h"
#include "combat/SkillBehavior.h"
#include "combat/SkillNormalAttack.h"
#include "combat/SkillRangeDrawTool.h"
#include "framework/DataManager.h"
#include "framework/EffectPool.h"
#include "framework/PoolManager.h"
#include "model/DropManager.h"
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
    {kEffects, Player::kDamageName, 0.15f, 8},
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

std::string_view BulletPathOf(const std::string& roleId) {
    auto& tables = DataManager::Instance().localDataManager;
    const auto* role = tables.GetRole_RoleDataModelInstance().GetElementById(roleId);
    if (role == nullptr || role->WeaponId.empty()) return {};
    const auto* weapon = tables.GetWeapon_WeaponDataModelInstance().GetElementById(role->WeaponId);
    return weapon != nullptr ? std::string_view(weapon->BulletPath) : std::string_view();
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
    std::map<std::string, int, std::less<>> shooters;
    int known = 0;
    for (const std::string& id : roleIds) {
        const std::string_view bullets = BulletPathOf(id);
        if (bullets.empty()) continue;
        ++shooters[std::string(bullets)];
        ++known;
    }
    for (const auto& [bullets, count] : shooters) {
        const float share = monsters * static_cast<float>(count) / static_cast<float>(known);
        pool->Prefill(bullets, CountFor(kBulletsPerMonster, kBulletFloor, share));
    }
    if (Player* hero = Player::Instance();
        hero != nullptr && hero->RoleInfo != nullptr && hero->RoleInfo->WeaponInfo) {
        const std::string& bullets = hero->RoleInfo->WeaponInfo->BulletPath;
        if (!bullets.empty()) pool->Prefill(bullets, kHeroBullets);
    }
}

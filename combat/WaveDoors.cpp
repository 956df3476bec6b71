/*
 * Fills the hook tables through which the wave code and the hero reach combat objects. GameHooks
 * gets the registry and hero calls, and CombatHooks gets the hero's aim, the monsters' weapons and
 * the pickup steps. The lambdas capture nothing and look up the current instance on each call, so
 * they stay valid when the hero or registry is replaced. InstallWaveDoors must run before any of
 * these hooks is used.
 */
#include "combat/WaveDoors.h"

#include "combat/BattlePools.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "combat/CombatHooks.h"
#include "engine/core/GameObject.h"
#include "game/GameHooks.h"
#include "model/DropGoods.h"

namespace {

// These hooks use the registry without a null check, so a SpriteManager must exist whenever one is
// called.
void InstallRegistryDoors(GameHooks& hooks) {
    hooks.EnemyGotoWar = [](engine::Vector3 position, const std::string& roleId) {
        SpriteManager* registry = SpriteManager::Instance();
        registry->EnemyGotoWar(nullptr, position, roleId);
    };
    hooks.RemoveAllEnemy = [] { SpriteManager::Instance()->RemoveAllEnemy(); };
    hooks.PrefillBattlePools = &BattlePools::PrefillLevel;
    hooks.GetEnemyNum = [] { return SpriteManager::Instance()->GetEnemyNum(); };
    hooks.GetAllEnemyHp = [] { return SpriteManager::Instance()->GetAllEnemyHp(); };
}

void InstallHeroDoors(GameHooks& hooks) {
    // With no hero this answers false, so an absent hero does not count as a dead one.
    hooks.PlayerIsDeath = [] { return Player::Instance() != nullptr && Player::Instance()->IsDeath(); };
    hooks.PlayerBattleRole = []() -> const RoleInfo* {
        const Player* hero = Player::Instance();
        // A borrowed pointer: the hero's shared role owns the data, so callers should fetch it
        // again rather than store it.
        return hero != nullptr ? hero->RoleInfo.get() : nullptr;
    };
    hooks.PlayerResetPosition = [] {
        if (Player* hero = Player::Instance()) hero->ResetPosition();
    };
    hooks.PlayerInitAddSkill = [](const std::string& skillId) {
        if (Player* hero = Player::Instance()) hero->InitAddSkill(skillId);
    };
    hooks.PlayerShowEffectDefenseGo = [] {
        if (Player* hero = Player::Instance()) hero->ShowEffectDefenseGo();
    };
}

// The hero's aim and initial skills read the registry; his pickup step drives the pickups.
void InstallHeroQueries() {
    CombatHooks& combat = CombatHooks::Current();
    combat.FindNearestEnemy = [] { return SpriteManager::Instance()->FindNearestEnemy(); };
    combat.GetMonsterWeaponInfos = [] { return SpriteManager::Instance()->GetMonsterWeaponInfos(); };
    combat.IsPickupLive = [](engine::GameObject* pickup) {
        const DropGoods* goods = pickup->GetComponent<DropGoods>();
        // An object without DropGoods counts as not live, and the two hooks below ignore it.
        return goods != nullptr && goods->IsAction();
    };
    combat.GetDropGoods = [](engine::GameObject* pickup, float seconds) {
        if (DropGoods* goods = pickup->GetComponent<DropGoods>()) goods->GetDropGoods(seconds);
    };
    combat.DisposeDropGoods = [](engine::GameObject* pickup) {
        if (DropGoods* goods = pickup->GetComponent<DropGoods>()) goods->Dispose();
    };
}

}  // namespace

// Only assigns hooks, so a repeated call just sets the same ones again.
void InstallWaveDoors() {
    GameHooks& hooks = GameHooks::Current();
    InstallRegistryDoors(hooks);
    InstallHeroDoors(hooks);
    InstallHeroQueries();
}

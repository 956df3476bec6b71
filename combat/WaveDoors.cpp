#include "combat/WaveDoors.h"

#include "combat/CombatHooks.h"
#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/StateConfig.h"
#include "game/GameHooks.h"
#include "model/DropGoods.h"

namespace {

const BaseAbillityContainer* HeroActor() {
    return SpriteManager::Instance()->GetPlayer();
}

void InstallRegistryDoors(GameHooks& hooks) {
    hooks.EnemyGotoWar = [](engine::Vector3 position, const std::string& roleId) {
        SpriteManager* registry = SpriteManager::Instance();
        registry->EnemyGotoWar(nullptr, position, roleId);
    };
    hooks.RemoveAllEnemy = [] { SpriteManager::Instance()->RemoveAllEnemy(); };
    hooks.GetEnemyNum = [] { return SpriteManager::Instance()->GetEnemyNum(); };
    hooks.GetAllEnemyHp = [] { return SpriteManager::Instance()->GetAllEnemyHp(); };
    CombatHooks& combat = CombatHooks::Current();
    combat.FindNearestEnemy = [] { return SpriteManager::Instance()->FindNearestEnemy(); };
    combat.GetMonsterWeaponInfos = [] { return SpriteManager::Instance()->GetMonsterWeaponInfos(); };
}

// The hero pulls the drop manager's pickups in.
void InstallPickupDoors(CombatHooks& combat) {
    combat.IsPickupLive = [](engine::GameObject* pickup) {
        const DropGoods* goods = pickup != nullptr ? pickup->GetComponent<DropGoods>() : nullptr;
        return goods != nullptr && goods->IsAction();
    };
    combat.GetDropGoods = [](engine::GameObject* pickup, float seconds) {
        if (DropGoods* goods = pickup != nullptr ? pickup->GetComponent<DropGoods>() : nullptr)
            goods->GetDropGoods(seconds);
    };
    combat.DisposeDropGoods = [](engine::GameObject* pickup) {
        if (DropGoods* goods = pickup != nullptr ? pickup->GetComponent<DropGoods>() : nullptr)
            goods->Dispose();
    };
}

void InstallHeroDoors(GameHooks& hooks) {
    hooks.PlayerIsDeath = [] {
        const BaseAbillityContainer* hero = HeroActor();
        return hero != nullptr && hero->GetState() == StateConfig::STATE_DEATH;
    };
    hooks.PlayerBattleRole = []() -> const RoleInfo* {
        const Player* hero = Player::Instance();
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

}  // namespace

void InstallWaveDoors() {
    GameHooks& hooks = GameHooks::Current();
    InstallRegistryDoors(hooks);
    InstallHeroDoors(hooks);
    InstallPickupDoors(CombatHooks::Current());
}

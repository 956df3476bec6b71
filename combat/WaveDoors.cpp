#include "combat/WaveDoors.h"

#include "combat/Player.h"
#include "combat/SpriteManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/StateConfig.h"
#include "game/GameHooks.h"
#include "model/ModelHooks.h"

namespace {

constexpr engine::Vector3 kHeroStart{0.0f, 0.0f, -15.0f};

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
        if (Player* hero = Player::Instance()) hero->GetTransform()->SetPosition(kHeroStart);
    };
    hooks.PlayerInitAddSkill = [](const std::string& skillId) {
        if (Player* hero = Player::Instance(); hero != nullptr && hero->RoleInfo)
            hero->RoleInfo->AddPlayerSkillOnBattle(skillId);
    };
    hooks.PlayerShowEffectDefenseGo = [] {
        engine::Log::Info("Player: the shield skill has no effect to show yet");
    };

    ModelHooks::AddPlayerHp() = [](int value) {
        if (Player* hero = Player::Instance();
            hero != nullptr && hero->RoleInfo && hero->RoleInfo->RoleAttributes)
            hero->RoleInfo->RoleAttributes->AddHp(value);
    };
    ModelHooks::PlayAddBloodEffect() = [] { engine::Log::Info("Player: no heal effect to show yet"); };
}

}  // namespace

void InstallWaveDoors() {
    GameHooks& hooks = GameHooks::Current();
    InstallRegistryDoors(hooks);
    InstallHeroDoors(hooks);
}

#include "combat/CombatInstall.h"

#include "combat/BaseAbillityContainer.h"
#include "combat/BossAnimation.h"
#include "combat/ConstraintTransform.h"
#include "combat/EnemySkillInfo.h"
#include "combat/MonsterDoors.h"
#include "combat/MonsterTasks.h"
#include "combat/OrdinaryMonster.h"
#include "combat/SkillInfo.h"
#include "combat/BulletFacory.h"
#include "combat/BulletLine.h"
#include "combat/BulletParabola.h"
#include "combat/Bullet.h"
#include "combat/CombatHooks.h"
#include "combat/EntityBase.h"
#include "combat/MainCameraView.h"
#include "combat/ObstacleBase.h"
#include "combat/Player.h"
#include "combat/PlayerAvatar.h"
#include "combat/PlayerCtrl.h"
#include "combat/Role.h"
#include "combat/RoleBase.h"
#include "combat/RoleMove.h"
#include "combat/SpriteManager.h"
#include "combat/WaveDoors.h"
#include "combat/Weapon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistration.h"
#include "game/GameHooks.h"
#include "game/GameInstall.h"
#include "model/ModelHooks.h"

namespace {

template <class Step>
void WithHero(Step&& step) {
    if (Player* hero = Player::Instance()) step(*hero);
}

// The floor's goods creator hands over a fresh copy of its soldier template.
void InitEntityBase(engine::GameObject* entity, bool elite, bool call, bool divide, int entityId) {
    EntityBase* base = entity != nullptr ? entity->GetComponent<EntityBase>() : nullptr;
    if (base == nullptr) {
        engine::Log::Error("InitEntityBase: {} carries no EntityBase; entity {} is not prepared",
                           entity != nullptr ? entity->GetName() : std::string("no object"), entityId);
        return;
    }
    base->SetElite(elite);
    base->bCall = call;
    base->bDivide = divide;
    base->Init(entityId);
}

void InstallRunControllerDoors() {
    GameHooks& hooks = GameHooks::Current();
    hooks.PlayerUpdate = [] { WithHero([](Player& hero) { hero.PlayerUpdate(); }); };
    hooks.PlayerFixedUpdate = [] { WithHero([](Player& hero) { hero.PlayerFixedUpdate(); }); };
    hooks.PlayerShowSelf = [](bool isShow) { WithHero([isShow](Player& hero) { hero.ShowSelf(isShow); }); };
    hooks.PlayerReset = [] { WithHero([](Player& hero) { hero.Reset(); }); };
    hooks.RevivePlayer = [] { WithHero([](Player& hero) { hero.RevivePlayer(); }); };
    hooks.PlayerBattleHp = [] { return Player::Instance() != nullptr ? Player::Instance()->BattleHp() : 0; };
    hooks.PlayerCtrlUpdate = [] { PlayerCtrl::Instance()->PlayerCtrlUpdate(); };
    hooks.ObtainPlayerCtrl = [] { PlayerCtrl::Obtain(); };
    hooks.PlayerCtrlInit = [] { PlayerCtrl::Instance()->Init(); };
    hooks.PlayerCtrlEndGame = [](bool isClear) { PlayerCtrl::Instance()->EndGame(isClear); };
    hooks.PlayerCtrlClearAll = [] { PlayerCtrl::Instance()->ClearAll(); };
    hooks.ClearAllBullet = [] { BulletFacory::Instance().ClearAllBullet(); };
    hooks.InitEntityBase = &InitEntityBase;
}

// What the hero asks of parts that answer later: until the live-monster registry and the
// revive screen install their own, no monster is on the field and no revive can be
// offered (a first death then ends the run as a declined offer does).
void InstallHeroDefaults() {
    CombatHooks& hooks = CombatHooks::Current();
    hooks.FindNearestEnemy = []() -> BaseAbillityContainer* { return nullptr; };
    hooks.GetMonsterWeaponInfos = [] { return std::make_shared<WeaponInfoList>(); };
    hooks.OfferRevive = [] { return false; };
    ModelHooks::AddPlayerHp() = [](int32_t value) {
        WithHero([value](Player& hero) { hero.AddPlayerHp(value); });
    };
    ModelHooks::PlayAddBloodEffect() = [] { WithHero([](Player& hero) { hero.PlayAddBloodEffect(); }); };
}

}  // namespace

void InstallCombat() {
    static bool installed = false;
    if (installed) return;
    installed = true;

    InstallGameLayer();
    engine::RegisterTypes<Player, PlayerCtrl, BaseAbillityContainer, BaseBullet, BulletLine, BulletParabola,
                          ObstacleBase, ObstacleBarrel, OrdinaryMonster, BossAnimation, ConstraintTransform,
                          PlayerAvatar, RoleBase, Role, SpriteManager>();
    RegisterMonsterTasks();
    ModelHooks::CreatePlayerSkill() = [](const std::string& skillId, const std::shared_ptr<RoleInfo>& role) {
        return std::shared_ptr<IRoleSkill>(std::make_shared<SkillInfo>(skillId, role));
    };
    ModelHooks::CreateEnemySkill() = [](const std::string& skillId, const std::shared_ptr<RoleInfo>& role,
                                        BaseAbillityContainer* self, BaseAbillityContainer* target) {
        return std::shared_ptr<IRoleSkill>(std::make_shared<EnemySkillInfo>(skillId, role, self, target));
    };
    // The touch mover, the entity template layer and the legacy records: placed by scenes
    // and templates only.
    engine::RegisterTypes<RoleMove, EntityBase, HitEdit, PauseObject, BodyMask, AnimatorBase, Weapon,
                          Bullet>();
    CombatHooks& combat = CombatHooks::Current();
    combat.IsOnScreen = &MainCameraView::IsOnScreen;
    combat.GetViewEdges = &MainCameraView::GetViewEdges;
    InstallRunControllerDoors();
    InstallHeroDefaults();
    InstallWaveDoors();
    InstallMonsterDoors();
    ModelHooks::HeroObject() = []() -> engine::GameObject* {
        Player* hero = Player::Instance();
        return hero != nullptr ? hero->GetGameObject() : nullptr;
    };
}

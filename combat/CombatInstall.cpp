#include "combat/CombatInstall.h"

#include "combat/BaseAbillityContainer.h"
#include "combat/BulletFacory.h"
#include "combat/BulletLine.h"
#include "combat/BulletParabola.h"
#include "combat/CombatHooks.h"
#include "combat/MainCameraView.h"
#include "combat/ObstacleBase.h"
#include "combat/Player.h"
#include "combat/PlayerAvatar.h"
#include "combat/PlayerCtrl.h"
#include "combat/Role.h"
#include "combat/RoleBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistration.h"
#include "game/GameHooks.h"
#include "game/GameInstall.h"
#include "model/ModelHooks.h"

namespace {

template <class Step>
void WithHero(Step&& step) {
    if (Player* hero = Player::Instance()) step(*hero);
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
                          ObstacleBase, PlayerAvatar, RoleBase, Role>();
    CombatHooks& combat = CombatHooks::Current();
    combat.IsOnScreen = &MainCameraView::IsOnScreen;
    combat.GetViewEdges = &MainCameraView::GetViewEdges;
    InstallRunControllerDoors();
    InstallHeroDefaults();
    ModelHooks::HeroObject() = []() -> engine::GameObject* {
        Player* hero = Player::Instance();
        return hero != nullptr ? hero->GetGameObject() : nullptr;
    };
}

#include "combat/CombatInstall.h"

#include "combat/BaseAbillityContainer.h"
#include "combat/BulletFacory.h"
#include "combat/BulletLine.h"
#include "combat/BulletParabola.h"
#include "combat/CombatHooks.h"
#include "combat/MainCameraView.h"
#include "combat/ObstacleBase.h"
#include "combat/Player.h"
#include "combat/PlayerCtrl.h"
#include "combat/SpriteManager.h"
#include "combat/StandInMonster.h"
#include "combat/WaveDoors.h"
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

}  // namespace

void InstallCombat() {
    static bool installed = false;
    if (installed) return;
    installed = true;

    InstallGameLayer();
    engine::RegisterTypes<Player, PlayerCtrl, BaseAbillityContainer, BaseBullet, BulletLine, BulletParabola,
                          ObstacleBase, SpriteManager, StandInMonster>();
    CombatHooks& combat = CombatHooks::Current();
    combat.IsOnScreen = &MainCameraView::IsOnScreen;
    combat.GetViewEdges = &MainCameraView::GetViewEdges;
    InstallRunControllerDoors();
    InstallWaveDoors();
    ModelHooks::HeroObject() = []() -> engine::GameObject* {
        Player* hero = Player::Instance();
        return hero != nullptr ? hero->GetGameObject() : nullptr;
    };
}

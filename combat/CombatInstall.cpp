/*
 * Connects lower layers to combat objects through callbacks. InstallCombat runs once: it sets up
 * the game layer, registers component types, then fills the doors. The callbacks hold no hero
 * pointer; they look the hero up at each call, so installation can come before a hero exists and
 * still serve a later one.
 */
#include "combat/CombatInstall.h"

#include "combat/BaseAbillityContainer.h"
#include "combat/BulletFacory.h"
#include "combat/BulletLine.h"
#include "combat/BulletParabola.h"
#include "combat/Bullet.h"
#include "combat/CombatHooks.h"
#include "combat/EntityBase.h"
#include "combat/MainCameraView.h"
#include "combat/ObstacleBase.h"
#include "combat/Player.h"
#include "combat/PlayerCtrl.h"
#include "combat/RoleMove.h"
#include "combat/Weapon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistration.h"
#include "game/GameHooks.h"
#include "game/GameInstall.h"
#include "model/ModelHooks.h"

namespace {

// Runs the step on the current hero, or does nothing when there is none, so a door without a
// result can be called with no hero present.
template <class Step>
void WithHero(Step&& step) {
    if (Player* hero = Player::Instance()) step(*hero);
}

// The floor's goods creator hands over a fresh copy of its soldier template.
void InitEntityBase(engine::GameObject* entity, bool elite, bool call, bool divide, int entityId) {
    // A null object and an object without the component end the same way: one logged error and no
    // preparation.
    EntityBase* base = entity != nullptr ? entity->GetComponent<EntityBase>() : nullptr;
    if (base == nullptr) {
        engine::Log::Error("InitEntityBase: {} carries no EntityBase; entity {} is not prepared",
                           entity != nullptr ? entity->GetName() : std::string("no object"), entityId);
        return;
    }
    // The flags go in before Init, so the virtual steps that Init calls can already read them.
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
    // This door must return a value, so it can't use WithHero; no hero counts as 0 hp.
    hooks.PlayerBattleHp = [] { return Player::Instance() != nullptr ? Player::Instance()->BattleHp() : 0; };
    hooks.PlayerCtrlUpdate = [] { PlayerCtrl::Instance()->PlayerCtrlUpdate(); };
    hooks.ObtainPlayerCtrl = [] { PlayerCtrl::Obtain(); };
    hooks.PlayerCtrlInit = [] { PlayerCtrl::Instance()->Init(); };
    hooks.PlayerCtrlEndGame = [](bool isClear) { PlayerCtrl::Instance()->EndGame(isClear); };
    hooks.PlayerCtrlClearAll = [] { PlayerCtrl::Instance()->ClearAll(); };
    hooks.ClearAllBullet = [] { BulletFacory::Instance().ClearAllBullet(); };
    hooks.InitEntityBase = &InitEntityBase;
}

}  // namespace

void InstallCombat() {
    static bool installed = false;
    if (installed) return;
    // Set before the work starts, so a nested call made during installation returns at once
    // instead of installing twice.
    installed = true;

    // The game layer comes before this layer's own assignments, which therefore replace whatever
    // those doors held.
    InstallGameLayer();
    engine::RegisterTypes<Player, PlayerCtrl, BaseAbillityContainer, BaseBullet, BulletLine, BulletParabola,
                          ObstacleBase>();
    // The touch mover, the entity template layer and the legacy records: placed by scenes
    // and templates only.
    engine::RegisterTypes<RoleMove, EntityBase, HitEdit, PauseObject, BodyMask, AnimatorBase, Weapon,
                          Bullet>();
    CombatHooks& combat = CombatHooks::Current();
    combat.IsOnScreen = &MainCameraView::IsOnScreen;
    combat.GetViewEdges = &MainCameraView::GetViewEdges;
    InstallRunControllerDoors();
    // Answers with the hero's object at the time of the call, or null without a hero; callers must
    // handle null.
    ModelHooks::HeroObject() = []() -> engine::GameObject* {
        Player* hero = Player::Instance();
        return hero != nullptr ? hero->GetGameObject() : nullptr;
    };
}

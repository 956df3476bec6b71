// Hands the run controller its doors to the hero, the player controller and the bullet
// factory, from static initialisation (the runners link every object of the game).
#include "combat/BulletFacory.h"
#include "combat/Player.h"
#include "combat/PlayerCtrl.h"
#include "game/GameHooks.h"

namespace {

template <class Step>
void WithHero(Step&& step) {
    if (Player* hero = Player::Instance()) step(*hero);
}

[[maybe_unused]] const bool kCombatHooksInstalled = [] {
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
    return true;
}();

}  // namespace

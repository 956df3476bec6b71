// The run controller's doors to the layers built above game/ (the hero and the player
// controller in combat/, the analytics log in services/), which it must not include.
// Each hook is set once at start-up, from static initialisation, by the layer that
// answers it; an unset hook does nothing (the hero's battle hit points then read 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

struct GameHooks {
    // The hero.
    std::function<void()> PlayerUpdate;       // per-frame step: death sequence, or move, aim, fire, pickups
    std::function<void()> PlayerFixedUpdate;  // called later in the same frame step
    std::function<void(bool isShow)> PlayerShowSelf;
    std::function<void()> PlayerReset;  // fresh battle copy of the player role; hidden
    std::function<void()> RevivePlayer;
    std::function<int32_t()> PlayerBattleHp;  // hit points of the hero's battle copy

    // The player controller.
    std::function<void()> PlayerCtrlUpdate;
    std::function<void()> ObtainPlayerCtrl;  // finds it, or creates it on a new unnamed object
    std::function<void()> PlayerCtrlInit;    // dresses and starts the hero
    std::function<void(bool isClear)> PlayerCtrlEndGame;
    std::function<void()> PlayerCtrlClearAll;

    // Bullets in flight at a run's end.
    std::function<void()> ClearAllBullet;

    // The outside analytics event of a won level, with the level row id as its value.
    std::function<void(std::string_view eventName, std::string_view value)> LogByFlurry;

    static GameHooks& Current();
    // Every hook back to unset (tests).
    static void Clear();
};

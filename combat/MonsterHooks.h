// What the monsters ask of the hero, the live-monster registry and the drops: the hero's
// actor, leaving the registry, the hero's instant-kill roll, the night look of the level
// and the drops of a kill. The parts that answer them install each door in their own
// installation call (the hero and the registry once they exist); a call through one
// nobody installed is reported by name (MonsterHooks.<door>) and gives none / false.
#pragma once

#include <cstdint>

#include "engine/core/Boundary.h"
#include "engine/math/Vector3.h"

class BaseAbillityContainer;

struct MonsterHooks {
    template <typename Signature>
    using Door = engine::BoundaryFunction<Signature>;

    // The hero the monsters fight; none when there is no hero on the map.
    Door<BaseAbillityContainer*()> GetPlayer{"MonsterHooks.GetPlayer"};
    // The monster leaves the registry of live monsters (the level counts it as gone).
    Door<void(BaseAbillityContainer* monster)> RemoveEnemy{"MonsterHooks.RemoveEnemy"};
    // The hero's instant-kill roll: a draw 0..999 below the truncation of KillRate x 1000.
    Door<bool()> IsKillRate{"MonsterHooks.IsKillRate"};
    // The current level plays at night.
    Door<bool()> IsNightMap{"MonsterHooks.IsNightMap"};
    // A boss died at `position`: its one-time reward.
    Door<void(engine::Vector3 position, int32_t bossId)> KillBoss{"MonsterHooks.KillBoss"};
    // An ordinary monster died at `position`: its drop, which also counts the kill.
    Door<void(engine::Vector3 position)> KillMonsterDropGoods{"MonsterHooks.KillMonsterDropGoods"};

    static MonsterHooks& Current();
    // Every door back to uninstalled (tests).
    static void Clear();
};

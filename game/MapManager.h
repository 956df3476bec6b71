// The wave manager of the run: the current level's row, its waves and the kill count.
// Its waves come with the level's monsters; here are the operations and numbers the run
// controller uses, kept overridable so that the run's order can be observed.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "framework/SingletonMono.h"

class MapManager : public SingletonMono<MapManager> {
public:
    int MapId = 1;            // the level number within the chapter
    int MapLevelId = 0;       // the ID of the level's row
    int _totalEnemyNum = 0;   // the sum of the level's Monster counts (the boss not included)
    int _killEnemyNum = 0;    // monsters of the level killed so far
    bool isShowGril = false;  // the bartender's building shows the woman keeper

    [[nodiscard]] int GetTotalEnemyNum() const { return _totalEnemyNum; }
    [[nodiscard]] int GetKillEnemyNum() const { return _killEnemyNum; }

    // Starts (or restarts) the current level; every run start calls it.
    virtual void Reset() {}
    // The per-frame wave step, last in the run controller's order.
    virtual void EnemyMapUpdate() {}
};

ENGINE_COMPONENT(MapManager, engine::Behaviour, MapId);

// The wave manager of a level: at each level start it reads the level's row, every frame
// of play it decides by a fixed rule whether to send one more monster, and when the
// level's monsters are gone it brings the boss on a boss level, then ends the chapter or
// places the bartender, before whom the camera rig stops. It counts kills and carries the
// level's monster hit-point ratio and row id. The live monsters are combat actors held by
// the registry (combat/SpriteManager), which it reaches through GameHooks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "framework/SingletonMono.h"
#include "framework/Tuply.h"
#include "framework/config/Z_Map_mapData.h"

class JiubaoShopUI;

class MapManager : public SingletonMono<MapManager> {
public:
    static constexpr const char* kJiubaoPath = "Prefabs/Player/JiuBaoNan";
    static constexpr float kJiubaoDelay = 0.6f;         // seconds from the level's end to the bartender
    static constexpr float kJiubaoAhead = 10.0f;        // beyond the view's far corner
    static constexpr float kStopDistanceExtra = 11.5f;  // added to _jiubaoDistance for the rig

    std::vector<engine::Vector3> barracks;  // spawn offsets around the manager; one drawn per spawn
    // Where the boss comes down, drawn the same way: inside the view and below the HUD's
    // boss bar, so the player sees its entrance and the boss itself. Empty: `barracks`.
    std::vector<engine::Vector3> bossBarracks;
    int MapId = 1;                                       // the level number within the chapter
    std::vector<Tuply<std::string, int>> _enemyRoleIds;  // monsters still to send, in the cell's order
    int _maxEnemyNum = 0;
    int _minEnemyNum = 0;
    int _totalEnemyNum = 0;  // the sum of the level's Monster counts (the boss not included)
    int _killEnemyNum = 0;   // at most _totalEnemyNum
    int _needEnemyNum = 0;   // still to send (the boss counts 1 once it is due)
    float _enemyAppearInterval = 0.0f;
    float _currentInterval = 0.0f;  // the running spawn timer; not reset at a level start
    float MonsterBloodRation = 1.0f;
    bool _isCreateBoss = false;
    int _bossId = 0;
    engine::Handle<engine::Transform> _root;
    engine::Handle<JiubaoShopUI> _jiubaoShopUi;
    bool isShowGril = false;  // the keeper of the current building is the woman
    float _jiubaoDistance = 10.0f;
    int MapLevelId = 0;             // the ID of the level's row
    bool _isJiubaoPending = false;  // a ShowJiubao is scheduled for this level's end

    [[nodiscard]] int GetTotalEnemyNum() const { return _totalEnemyNum; }
    [[nodiscard]] int GetKillEnemyNum() const { return _killEnemyNum; }
    [[nodiscard]] engine::Transform* root() const { return _root.Get(); }

    // Starts (or restarts) the current level; every run start and the skill choice call it.
    virtual void Reset();
    // The per-frame wave step, last in the run controller's order.
    virtual void EnemyMapUpdate();
    // Counts killed monsters (never beyond the level's total), raises
    // "EVENT_GAME_KILLMONSTER" and counts them into the drop quotas.
    void AddKillEnemyNum(int value);
    // Row ids 6-10, 21-25 and 36-40 are played at night.
    [[nodiscard]] bool IsNightMap() const;
    // The first row of the current theme and chapter with this level number; null when none.
    [[nodiscard]] const LocalModels::Bean::Z_Map_mapData* GetMapData() const;
    void InitEnemyRoleIds();
    // Fills the battle's pools for this level's monsters before its first frame.
    void PrefillPools() const;
    void CreateEnemy();
    void DispatchTroops();
    // Walls and trees of every chunk, two levels deep, hidden before the boss.
    void HideObs();
    [[nodiscard]] static bool IsObjWall(const engine::GameObject* child);
    // Places and shows the bartender ahead of the view and tells the rig where to stop.
    void ShowJiubao();
    void CreatMap() {}

protected:
    void Awake() override;

private:
    void LevelCleared();
    void ParseMonsterCell(const std::string& cell);
};

ENGINE_COMPONENT(MapManager, engine::Behaviour, barracks, bossBarracks, MapId, _jiubaoDistance);
ENGINE_METHODS(MapManager, ShowJiubao);

// The stone mini-game's steps. The run controller still calls three of them: its start
// (nothing), its stop at a run's end and its clean-up on the way back to the menu. The
// rest acts only where a scene carries the stones or a stone screen calls it: the live
// stones, the gold handed to each stone as it is made from the level's plan, and the
// level's progress, which ends the level when the last stone is made.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "framework/SingletonMono.h"
#include "game/EffectNames.h"
#include "game/MapData.h"
#include "game/StoneBodies.h"

class MapDataModule;

class StoneManager : public SingletonMono<StoneManager> {
public:
    static constexpr std::string_view kStoneParent = "StoneParent";
    static constexpr std::string_view kCirclePool = EffectNames::Circle;
    static constexpr std::string_view kSmokePool = EffectNames::yan;
    static constexpr float kStoneCheckInterval = 0.2f;

    std::map<int, bool> initMapDataState;  // level -> planned
    std::vector<engine::Handle<EnemyBase>> stoneList;
    float Stonetime = 0.0f;  // seconds while the stone game runs
    bool isCheck = false;    // the stone game is running
    bool isLevelFirstStart = true;
    MapData* tempCurMapData = nullptr;  // overrides the store's current level when set
    engine::Handle<engine::Transform> partPlane;
    float oldCheckStoneNumTime = 0.0f;
    int nums = 0;

    void Init() {}
    void OnDied() { isCheck = false; }
    void SetState(bool state) { isCheck = state; }
    // Stops the stone game, destroys the stones' parent (made first when absent), hands
    // every live stone back to the pool and empties the pools of its effects.
    void ClearAll();
    // The stones' parent, made on the first request.
    engine::GameObject* GetStoneParent();

    void AddStoneList(const std::vector<EnemyBase*>& list);
    void RemoveStone(EnemyBase* sb);
    // At most once per 0.2 s of game time, forgets stones that were destroyed.
    void GetAllStoneNums();
    // The next stone's golds from the level's plan, and the level's progress; the last
    // stone ends the level. Nothing but a log line without a plan.
    void RandGold(engine::Vector3 pos);

    [[nodiscard]] MapDataModule* mpData() const;
    [[nodiscard]] MapData* curMapData() const;

protected:
    void Update() override;

private:
    engine::Handle<engine::GameObject> m_stoneParent;
};

ENGINE_COMPONENT(StoneManager, engine::Behaviour, partPlane);

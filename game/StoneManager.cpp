// The stone game's steps.
#include "game/StoneManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/PoolManager.h"
#include "game/GameManager.h"
#include "game/GameState.h"
#include "game/MapDataModule.h"

using namespace engine;

// The handle tests false once its object is destroyed, so a lost parent is made anew here.
GameObject* StoneManager::GetStoneParent() {
    if (!m_stoneParent) m_stoneParent = GameObject::Create(std::string(kStoneParent));
    return m_stoneParent.Get();
}

void StoneManager::ClearAll() {
    isCheck = false;
    // The handle is cleared right after the destroy, so the next GetStoneParent makes a new parent
    // instead of returning the one on its way out.
    Object::Destroy(GetStoneParent());
    m_stoneParent = nullptr;
    // Handles of stones already destroyed are skipped; only live ones go back to the pool.
    for (const Handle<EnemyBase>& stone : stoneList)
        if (stone) PoolManager::Instance()->AddPool(stone->GetGameObject());
    stoneList.clear();
    initMapDataState.clear();
    PoolManager::Instance()->ClearPool(kCirclePool);
    PoolManager::Instance()->ClearPool(kSmokePool);
}

void StoneManager::Update() {
    // Stopping the game freezes the count without setting it back to 0.
    if (isCheck) Stonetime += Time::DeltaTime();
}

void StoneManager::AddStoneList(const std::vector<EnemyBase*>& list) {
    // Duplicates are not looked for, so a caller must add each stone once; RemoveStone erases just
    // the first match.
    for (EnemyBase* stone : list) stoneList.emplace_back(stone);
}

void StoneManager::RemoveStone(EnemyBase* sb) {
    if (sb == nullptr) return;
    const auto found = std::find(stoneList.begin(), stoneList.end(), Handle<EnemyBase>(sb));
    // Only a listed stone is pooled, so a second call for the same stone ends here and does not
    // pool it twice.
    if (found == stoneList.end()) return;
    stoneList.erase(found);
    PoolManager::Instance()->AddPool(sb->GetGameObject());
}

void StoneManager::GetAllStoneNums() {
    if (Time::GetTime() < oldCheckStoneNumTime) return;
    // A check at 10.0 s sets the next one to 10.2 s; calls before that return at once.
    oldCheckStoneNumTime = Time::GetTime() + kStoneCheckInterval;
    std::erase_if(stoneList, [](const Handle<EnemyBase>& stone) { return !stone; });
}

MapDataModule* StoneManager::mpData() const {
    return DataManager::Instance().GetDataModule<MapDataModule>();
}

MapData* StoneManager::curMapData() const {
    MapDataModule* module = mpData();
    return module != nullptr ? module->GetCurLevelData() : nullptr;
}

void StoneManager::RandGold(Vector3 pos) {
    (void)pos;
    // The override wins; the store is asked only when none is set.
    MapData* data = tempCurMapData != nullptr ? tempCurMapData : curMapData();
    if (data == nullptr) {
        Log::Warning("StoneManager: no gold plan for the current stone level; no gold is handed out");
        return;
    }
    (void)data->CloneTypes();
    // The stone is taken from the plan before the progress is read, so the value sent out belongs
    // to the state after this step.
    data->CloneOne();
    const float progress = data->GetCloneProcess();
    EventManager::Instance().InvokeEvent(EventNames::OnChangeLevelProcess, progress);
    GameManager::Instance().levelProcess = progress;
    // Only a progress of exactly 1 ends the level. The module moves on before the End state is
    // announced; without a module the announcement still goes out.
    if (progress == 1.0f) {
        if (MapDataModule* module = mpData()) module->UpgradeLevel();
        EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::End);
    }
}

// The level's set-up from its row, the spawn rule, the kill count and the level's end.
#include "game/MapManager.h"

#include <charconv>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/DataManager.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/MyUtils.h"
#include "game/CameraAdjust.h"
#include "game/FloorObstacles.h"
#include "game/GameCtrl.h"
#include "game/GameHooks.h"
#include "game/GameManager.h"
#include "game/JiubaoShopUI.h"
#include "game/MapCtrl.h"
#include "model/DropManager.h"
#include "model/ModelHooks.h"
#include "model/RoleInfo.h"

using namespace engine;

namespace {

// Accepts the text only when all of it is one integer: "12" gives 12, while an empty text, "12 "
// and "+3" are refused. A minus sign passes, so callers must cope with negative counts.
bool ParseCount(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && rest == end;
}

// The hero's attack times the number of his initial skills: while the live monsters'
// hit points stay at or below it, the next monster comes at once.
int64_t HeroSpawnPower() {
    // Without a hero or his attributes the power is 0, so only live hit points of 0 or less then
    // bring a monster early.
    const RoleInfo* hero = GameHooks::Current().PlayerBattleRole();
    if (hero == nullptr || !hero->RoleAttributes) return 0;
    // Both factors are widened before multiplying so that the product cannot overflow an int. An
    // attack of 500 with 3 initial skills gives 1500.
    return static_cast<int64_t>(hero->RoleAttributes->Attack) *
           static_cast<int64_t>(hero->InitSkillIds.size());
}

}  // namespace

void MapManager::Awake() {
    SingletonMono<MapManager>::Awake();
    _root = GetTransform();
}

const LocalModels::Bean::Z_Map_mapData* MapManager::GetMapData() const {
    const auto& rows =
        DataManager::Instance().localDataManager.GetZ_Map_mapDataModelInstance().GetAllElements();
    const int theme = GameCtrl::CurrentTheme();
    const int boss = GameCtrl::curBoosId;
    for (const auto& row : rows) {
        if (row->ThemeId == theme && row->BossId == boss && row->LevelNum == MapId) return row.get();
    }
    return nullptr;
}

bool MapManager::IsNightMap() const {
    return (MapLevelId >= 6 && MapLevelId <= 10) || (MapLevelId >= 21 && MapLevelId <= 25) ||
           (MapLevelId >= 36 && MapLevelId <= 40);
}

// Clears what the previous level left behind, then loads the new row. InitEnemyRoleIds must run
// before PrefillPools, which reads the monster list and the live maximum it sets.
void MapManager::Reset() {
    if (JiubaoShopUI* building = _jiubaoShopUi.Get()) building->ShowSelf(false);
    // One bartender per level end: a call still pending belongs to the level left behind.
    CancelInvoke("ShowJiubao");
    _isJiubaoPending = false;
    // Counts only when InitEnemyRoleIds finds no row and returns early; otherwise it sets the
    // number again from the new total.
    _needEnemyNum = _totalEnemyNum;
    InitEnemyRoleIds();
    GetTransform()->SetPosition(Vector3{});
    GameHooks::Current().RemoveAllEnemy();
    PrefillPools();
}

void MapManager::PrefillPools() const {
    std::vector<std::string> roleIds;
    // Repeats each id once per monster: the pairs (3001, 2) and (3002, 1) become 3001, 3001, 3002.
    // The lower bound of 0 keeps a negative count from turning into a huge unsigned length.
    for (const auto& pair : _enemyRoleIds)
        roleIds.insert(roleIds.end(), static_cast<size_t>(std::max(0, pair.Item2)), pair.Item1);
    GameHooks::Current().PrefillBattlePools(roleIds, _maxEnemyNum);
}

void MapManager::InitEnemyRoleIds() {
    const LocalModels::Bean::Z_Map_mapData* row = GetMapData();
    if (row == nullptr) {
        Log::Error("地图id没有配置{}", MapId);
        return;
    }
    // The row's own ID, not the level number in MapId; IsNightMap and the drop quotas work with
    // this one.
    MapLevelId = row->ID;
    _maxEnemyNum = row->EnemyMaxNum;
    _minEnemyNum = std::max(0, row->EnemyMinNum);
    _enemyAppearInterval = static_cast<float>(row->EnemyAppearInterval);
    MonsterBloodRation = std::max(0.0f, row->MonsterBloodRatio);
    // Has to come before the sum below, which adds up the list it fills.
    ParseMonsterCell(row->Monster);
    _totalEnemyNum = 0;
    for (const auto& pair : _enemyRoleIds) _totalEnemyNum += pair.Item2;
    _killEnemyNum = 0;
    _needEnemyNum = _totalEnemyNum;
    // The boss is left out of the total and is added by DispatchTroops once the other monsters are
    // gone. On a plain level _bossId is 0, which switches off the boss test in CreateEnemy.
    _isCreateBoss = row->LevelType == "2";
    _bossId = _isCreateBoss ? row->BossId : 0;
    // Keyed by the row being played, so the quotas and the level number the equipment
    // rules compare come from this row (the level number alone repeats in every chapter).
    if (const auto& drops = DataManager::Instance().DropManager) drops->InitData(MapLevelId);
}

// Reads "id,count" parts separated by semicolons: "3001,5;3002,3" gives two entries, 5 of the
// first and 3 of the second. A malformed part is logged and skipped while the others are kept.
void MapManager::ParseMonsterCell(const std::string& cell) {
    _enemyRoleIds.clear();
    for (std::string_view part : MyUtils::Split(cell, ';')) {
        const std::vector<std::string_view> values = MyUtils::Split(part, ',');
        int count = 0;
        if (values.size() != 2 || !ParseCount(values[1], count)) {
            Log::Error("地图id:{}的Monster配置格式错误", MapId);
            continue;
        }
        _enemyRoleIds.emplace_back(std::string(values[0]), count);
    }
}

void MapManager::EnemyMapUpdate() {
    DispatchTroops();
}

// Works in two phases. While monsters remain to be sent, a call sends at most one; after that it
// waits for the field to empty, then queues the boss once or ends the level. Nothing happens while
// the hero is dead.
void MapManager::DispatchTroops() {
    const GameHooks& hooks = GameHooks::Current();
    if (hooks.PlayerIsDeath()) return;
    const int live = hooks.GetEnemyNum();
    if (_needEnemyNum > 0) {
        const bool room = live < _maxEnemyNum;
        // A monster comes at once when there is room and either too few are alive or the live ones
        // are weak. With a maximum of 10 and a minimum of 3, 2 alive is enough; 5 alive also
        // qualify if their hit points sum to 1200 against a spawn power of 1500. The maximum is
        // tested only for these immediate spawns, not for the timed ones below.
        if ((room && live < _minEnemyNum) || (room && hooks.GetAllEnemyHp() <= HeroSpawnPower())) {
            // Restarting the timer here measures the next timed spawn from this monster, not from
            // the last timed one.
            _currentInterval = _enemyAppearInterval;
            CreateEnemy();
        } else if (_currentInterval > 0.0f) {
            _currentInterval -= Time::DeltaTime();
        } else {
            _currentInterval = _enemyAppearInterval;
            CreateEnemy();
        }
        return;
    }
    if (live != 0 || GameCtrl::Instance()->gState != GameState::Game) return;
    if (_isCreateBoss) {
        // Dropping the flag makes the boss come only once. Its entry and the count of 1 send it
        // through the ordinary spawn rule on a later call, and the level's end waits until it is
        // gone too.
        _isCreateBoss = false;
        _enemyRoleIds.emplace_back(std::to_string(_bossId), 1);
        _needEnemyNum = 1;
        EventManager& events = EventManager::Instance();
        events.InvokeEvent(EventConfig::EVENT_STOP_CAMERA);
        events.InvokeEvent(EventConfig::EVENT_GAME_BossAppear);
        HideObs();
        return;
    }
    LevelCleared();
}

// DispatchTroops can call this on every frame while the field stays empty, so each step must bear
// repetition: the shown building and the pending flag stop a second bartender.
void MapManager::LevelCleared() {
    GameManager::Instance().levelProcess = 1.0f;
    if (MapCtrl::Instance()->IsLastLevelNum()) {
        EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::End);
        return;
    }
    JiubaoShopUI* building = _jiubaoShopUi.Get();
    if (building != nullptr && building->IsShown()) return;
    if (building == nullptr) {
        GameObject* floorRoot = MapCtrl::Instance()->mapObj.Get();
        GameObject* made =
            MyUtils::AddPrefabByName(kJiubaoPath, floorRoot != nullptr ? floorRoot->GetTransform() : nullptr);
        if (made == nullptr) {
            Log::Error("MapManager: the bartender's building \"{}\" cannot be made", kJiubaoPath);
            return;
        }
        building = made->GetComponent<JiubaoShopUI>();
        if (building == nullptr) building = made->AddComponent<JiubaoShopUI>();
        _jiubaoShopUi = building;
        // Kept hidden until ShowJiubao has placed it.
        building->ShowSelf(false);
    }
    if (_isJiubaoPending) return;
    // Stays set after the bartender has appeared; only Reset clears it, which gives one call per
    // level end.
    _isJiubaoPending = true;
    // The name must match the one Reset cancels.
    Invoke("ShowJiubao", kJiubaoDelay);
}

void MapManager::CreateEnemy() {
    if (_enemyRoleIds.empty()) return;
    bool anyLeft = false;
    for (const auto& pair : _enemyRoleIds) anyLeft = anyLeft || pair.Item2 > 0;
    // Without this check the redraw loop below would never end once all counts are used up.
    if (!anyLeft) return;
    const int pairs = static_cast<int>(_enemyRoleIds.size());
    Tuply<std::string, int>* pick = nullptr;
    // Draws among entries, not among single monsters, and redraws used-up ones. An entry with 9
    // left is therefore no likelier than one with 1 left.
    do {
        pick = &_enemyRoleIds[static_cast<size_t>(Random::Range(0, pairs))];
    } while (pick->Item2 <= 0);
    pick->Item2 -= 1;
    _needEnemyNum -= 1;
    const bool boss = _bossId != 0 && pick->Item1 == std::to_string(_bossId);
    const std::vector<Vector3>& points = boss && !bossBarracks.empty() ? bossBarracks : barracks;
    // Spawn points are offsets from the manager, so with an empty list the monster appears at the
    // manager's own position.
    Vector3 position = GetTransform()->GetPosition();
    if (!points.empty())
        position = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))] + position;
    GameHooks::Current().EnemyGotoWar(position, pick->Item1);
}

void MapManager::AddKillEnemyNum(int value) {
    // The boss is not part of the total, so a kill reported at 20 of 20 leaves 20. The drop quotas
    // below still receive the full value.
    _killEnemyNum = std::min(_totalEnemyNum, _killEnemyNum + value);
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_GAME_KILLMONSTER);
    if (const auto& drops = DataManager::Instance().DropManager) drops->AddKillMonsterNum(value);
}

bool MapManager::IsObjWall(const GameObject* child) {
    return IsFloorObstacle(child);
}

void MapManager::HideObs() {
    ForEachFloorObstacle([](GameObject* obstacle) { obstacle->SetActive(false); });
}

// Runs kJiubaoDelay seconds after LevelCleared, so the building is looked up again and may be gone
// by then.
void MapManager::ShowJiubao() {
    JiubaoShopUI* building = _jiubaoShopUi.Get();
    if (building == nullptr) return;
    float heroY = 0.0f;
    if (const GameObject* hero = ModelHooks::HeroObject()()) heroY = hero->GetTransform()->GetPosition().y;
    float farZ = 0.0f;
    if (const CameraAdjust* view = CameraAdjust::Instance.Get().Get();
        view != nullptr && view->RightTop() != nullptr)
        farZ = view->RightTop()->GetPosition().z;
    // Takes the hero's height, and a depth past the view's far corner: a corner at z 30 puts the
    // building at z 40. A missing hero or view counts as 0.
    building->GetTransform()->SetPosition(Vector3{0.0f, heroY, farZ + kJiubaoAhead});
    building->ShowSelf(true);
    // With the default distance of 10 the rig is told 21.5.
    EventManager::Instance().InvokeEvent(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE,
                                         _jiubaoDistance + kStopDistanceExtra);
}

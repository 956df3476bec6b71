// Run bookkeeping kept in plain preferences.
#include "game/GameManager.h"

#include <chrono>
#include <ctime>

#include "framework/DataManager.h"
#include "framework/save/PlayerData.h"
#include "game/MapDataModule.h"

namespace {

// Ticks between the year 1 and the Unix epoch.
constexpr int64_t kEpochTicks = 621355968000000000LL;
// One tick is 100 ns, so a second holds ten million.
constexpr int64_t kTicksPerSecond = 10000000LL;

}  // namespace

void GameManager::Init() {
    _score = 0.0;
    MapDataModule* stones = DataManager::Instance().GetDataModule<MapDataModule>();
    // Without the map module the run counts as level 1, and the next level as 2.
    curLevel = stones != nullptr ? stones->GetCurLevel() : 1;
    nextLevel = curLevel + 1;
    levelProcess = 0.0f;
}

void GameManager::EndGame() {
    PlayerData::SetInt(kFailTimesKey, GetFailTimes());
}

int GameManager::GetFailTimes() const {
    return PlayerData::GetInt(kFailTimesKey, 0);
}

double GameManager::MaxScore() const {
    return PlayerData::GetDouble(kMaxScoreKey, 0.0);
}

void GameManager::SetMaxScore(double score) {
    PlayerData::SetDouble(kMaxScoreKey, score);
}

// A score equal to the stored one writes nothing.
void GameManager::CheckMaxScore() {
    if (_score > MaxScore()) SetMaxScore(_score);
}

// Acts on Score alone and stores num as the maximum without comparing it. Adding zero is skipped,
// while zero with isAdd false is written.
void GameManager::DoConsume(CurrencyType type, double num, bool isAdd) {
    if (type == CurrencyType::Score && !(num == 0.0 && isAdd)) SetMaxScore(num);
}

void GameManager::SetQuitGame() {
    PlayerData::SetString(PlayerData::key_OfflineTime, std::to_string(NowTicks()));
}

// With no stored time the answer is the present, so an absence measured from it comes out near
// zero.
std::string GameManager::GetQuitGameTime() const {
    return PlayerData::GetString(PlayerData::key_OfflineTime, std::to_string(NowTicks()));
}

int64_t GameManager::NowTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // Called only for tm_gmtoff, the local offset from UTC in seconds, daylight saving included.
    localtime_r(&seconds, &local);
    const int64_t sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    // Shifts UTC ticks to local time: two hours east is 7200 seconds, or 72,000,000,000 ticks.
    return kEpochTicks + sinceEpoch + static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

// Parsing of a level row: the level type cell and the chunk list.
#include "game/LevelData.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/LevelCells.h"

using namespace engine;

namespace {

// A cell part as an integer; nothing after an error log naming the row when it is not one.
std::optional<int> ParsePart(std::string_view text, int rowId, std::string_view column) {
    const std::optional<int> value = LevelCells::WholeNumber(text);
    if (!value)
        Log::Error("Z_Map_mapData row {}: {} holds \"{}\", which is not a whole number", rowId, column, text);
    return value;
}

}  // namespace

LevelData::LevelData(const LocalModels::Bean::Z_Map_mapData& row)
    : _themeId(row.ThemeId), _levelId(row.LevelNum), _boosId(row.BossId) {
    // A level type that is not a whole number reads as an ordinary level: reading it as 0
    // would make the level a boss level.
    const std::vector<std::string_view> typeParts = LevelCells::Split(row.LevelType, ';');
    const std::optional<int> type = ParsePart(typeParts[0], row.ID, "LevelType");
    _levelType = !type.has_value() || *type == 1 ? LevelType::OrdinaryLevel : LevelType::BossLevel;
    _bossLevelId = typeParts.size() > 1 ? ParsePart(typeParts[1], row.ID, "LevelType").value_or(0) : 0;

    // A chunk entry that is not a whole number is left out of the list.
    std::vector<int> chunks;
    for (const std::string_view part : LevelCells::Split(row.LevelPrefabId, ',')) {
        if (const std::optional<int> id = ParsePart(part, row.ID, "LevelPrefabId")) chunks.push_back(*id);
    }
    if (chunks.empty()) {
        Log::Error("Z_Map_mapData row {}: LevelPrefabId names no chunk", row.ID);
        return;
    }
    _endPrefabId = chunks.back();
    chunks.pop_back();
    _levelPrefabIdList = std::move(chunks);
}

void LevelData::PrefabListRandom() {
    // Freshly seeded from the clock at every call; j never reaches the last place, so two
    // ids always trade places and one id stays. The engine's clock seed, not the system's:
    // a seeded run must lay the same floor every time.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(engine::Random::ClockSeed()));
    const int count = static_cast<int>(_levelPrefabIdList.size());
    for (int i = 0; i < count; ++i) {
        const int j = count > 1 ? std::uniform_int_distribution<int>(0, count - 2)(generator) : 0;
        if (_levelPrefabIdList[static_cast<size_t>(i)] != _levelPrefabIdList[static_cast<size_t>(j)]) {
            std::swap(_levelPrefabIdList[static_cast<size_t>(i)], _levelPrefabIdList[static_cast<size_t>(j)]);
        }
    }
}

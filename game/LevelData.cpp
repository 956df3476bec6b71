// Parsing of a level row: the level type cell and the chunk list.
#include "game/LevelData.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

// A cell part as an integer; 0 after an error log when it is not one.
int ParsePart(std::string_view text, int rowId, std::string_view column) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Error("Z_Map_mapData row {}: {} holds \"{}\", which is not a whole number", rowId, column, text);
        return 0;
    }
    return value;
}

std::vector<std::string_view> SplitBy(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t next = text.find(separator, start);
        parts.push_back(
            text.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start));
        if (next == std::string_view::npos) break;
        start = next + 1;
    }
    return parts;
}

}  // namespace

LevelData::LevelData(const LocalModels::Bean::Z_Map_mapData& row)
    : _themeId(row.ThemeId), _levelId(row.LevelNum), _boosId(row.BossId) {
    const std::vector<std::string_view> typeParts = SplitBy(row.LevelType, ';');
    _levelType =
        ParsePart(typeParts[0], row.ID, "LevelType") == 1 ? LevelType::OrdinaryLevel : LevelType::BossLevel;
    _bossLevelId = typeParts.size() > 1 ? ParsePart(typeParts[1], row.ID, "LevelType") : 0;

    const std::vector<std::string_view> chunks = SplitBy(row.LevelPrefabId, ',');
    for (size_t i = 0; i + 1 < chunks.size(); ++i) {
        _levelPrefabIdList.push_back(ParsePart(chunks[i], row.ID, "LevelPrefabId"));
    }
    _endPrefabId = ParsePart(chunks.back(), row.ID, "LevelPrefabId");
}

void LevelData::PrefabListRandom() {
    for (size_t i = _levelPrefabIdList.size(); i > 1; --i) {
        const int pick = Random::Range(0, static_cast<int>(i));
        std::swap(_levelPrefabIdList[i - 1], _levelPrefabIdList[static_cast<size_t>(pick)]);
    }
}

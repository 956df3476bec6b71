/*
 * Gathers the faults of one level row as text instead of stopping at the first, so one pass shows
 * them all. It reads the cells through LevelCells as the run-time parser does, and forms template
 * paths with the same MapCtrl function the floor loads by.
 */
#include "game/LevelTableCheck.h"

#include <fmt/format.h>

#include <optional>

#include "game/LevelCells.h"
#include "game/MapCtrl.h"

namespace LevelTableCheck {

std::vector<std::string> Problems(const LocalModels::Bean::Z_Map_mapData& row,
                                  const std::function<bool(const std::string&)>& templateExists) {
    std::vector<std::string> problems;
    for (const std::string_view part : LevelCells::Split(row.LevelType, ';')) {
        if (!LevelCells::WholeNumber(part)) {
            problems.push_back(fmt::format("level row {}: LevelType \"{}\" holds \"{}\", not a whole number",
                                           row.ID, row.LevelType, part));
        }
    }
    std::vector<int> chunks;
    for (const std::string_view part : LevelCells::Split(row.LevelPrefabId, ',')) {
        if (const std::optional<int> id = LevelCells::WholeNumber(part)) {
            chunks.push_back(*id);
        } else {
            problems.push_back(
                fmt::format("level row {}: LevelPrefabId \"{}\" holds \"{}\", not a whole number", row.ID,
                            row.LevelPrefabId, part));
        }
    }
    // The last chunk is the end chunk, so two readable ones are needed. "5,x" gives two lines: one
    // for the x, one here.
    if (chunks.size() < 2) {
        problems.push_back(
            fmt::format("level row {}: LevelPrefabId \"{}\" names no ordinary chunk before its end chunk",
                        row.ID, row.LevelPrefabId));
    }
    // The end chunk is checked too, and an id listed twice is reported twice.
    for (const int id : chunks) {
        const std::string path = MapCtrl::ChunkTemplatePath(row.ThemeId, id);
        if (!templateExists(path)) {
            problems.push_back(fmt::format("level row {}: chunk {} has no template {}", row.ID, id, path));
        }
    }
    return problems;
}

}  // namespace LevelTableCheck

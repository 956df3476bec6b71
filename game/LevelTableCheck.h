// What the content checker refuses in the level table before the floor ever reads it: a
// level-type or chunk cell part that is not a whole number, a chunk list without an
// ordinary chunk before its end chunk, and a chunk whose template does not exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/config/Z_Map_mapData.h"

namespace LevelTableCheck {

// One line per problem, naming the row; `templateExists` answers for a resource path.
[[nodiscard]] std::vector<std::string> Problems(
    const LocalModels::Bean::Z_Map_mapData& row,
    const std::function<bool(const std::string&)>& templateExists);

}  // namespace LevelTableCheck

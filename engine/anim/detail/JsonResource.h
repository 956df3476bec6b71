// Reads a JSON resource below content/ by a path with or without its ".json" ending.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::detail {

// Null after a log line naming `kind` (what the caller loads) when missing or not JSON.
[[nodiscard]] std::optional<nlohmann::json> ReadJsonResource(std::string_view resourcePath,
                                                             std::string_view kind);

}  // namespace engine::detail

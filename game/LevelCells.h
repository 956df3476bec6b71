// The whole-number parts of a level row's type and chunk cells, shared by the run-time
// reading and the content checker's refusal.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace LevelCells {

// The text as a whole number (blanks around it allowed); nothing otherwise.
[[nodiscard]] std::optional<int> WholeNumber(std::string_view text);
// The parts between separators, empty ones included.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace LevelCells

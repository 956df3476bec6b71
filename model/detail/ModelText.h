// Text helpers of the model layer: list cells split the way the tables write them and
// whole-text number parsing (invariant, "." as decimal separator) for value texts and saves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ModelText {

// Every part between the separators, empty parts kept: "" gives one empty part and
// "a,,b" gives "a", "", "b".
[[nodiscard]] std::vector<std::string> SplitKeepEmpty(std::string_view text, char separator);

// Whole texts only (surrounding blanks and a leading "+" allowed); empty otherwise.
[[nodiscard]] std::optional<int32_t> ParseInt(std::string_view text);
[[nodiscard]] std::optional<int64_t> ParseInt64(std::string_view text);
// Finite reals only.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);

// a + b kept inside the int32 range.
[[nodiscard]] int32_t SaturatingAdd(int32_t a, int64_t b);
// A wide value kept inside the int32 range.
[[nodiscard]] int32_t Saturate(int64_t value);

}  // namespace ModelText

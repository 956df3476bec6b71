// Integers that arrive as text from the host or the cloud. The whole text must be the
// number ("12abc" is not 12); a sign is allowed, blanks are not; out of range is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

[[nodiscard]] std::optional<int32_t> ParseWholeInt32(std::string_view text);

}  // namespace platform

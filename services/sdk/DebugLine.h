// The bridge's debug lines: "[<tag>] <Operation>() called with: name=value, ..." or
// "[<tag>] <Operation>() called", written only in debug builds.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace bridge_debug {

[[nodiscard]] bool Enabled();
void CallLine(std::string_view operation,
              std::initializer_list<std::pair<std::string_view, std::string>> args);
void Line(std::string_view text);  // "[<tag>] " + text

}  // namespace bridge_debug

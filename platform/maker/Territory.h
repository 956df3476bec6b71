// Whether the player counts as living in Europe for consent rules, on the desktop taken
// from the locale's region ("de_DE.UTF-8" gives DE) unless a setting names the region.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The upper-case region of a locale name, or empty ("C", "POSIX", no region).
[[nodiscard]] std::string RegionOfLocale(std::string_view locale);
// The region of the process locale (LC_ALL, then LC_MESSAGES, then LANG).
[[nodiscard]] std::string ProcessRegion();
// The European Union, the rest of the European Economic Area, Switzerland and the United Kingdom.
[[nodiscard]] bool IsEuropeanRegion(std::string_view region);

}  // namespace platform

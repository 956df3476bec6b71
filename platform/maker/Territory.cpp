/*
 * Cuts the region out of a locale name and looks it up in a fixed list.
 */
#include "platform/maker/Territory.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace platform {

std::string RegionOfLocale(std::string_view locale) {
    // Drops the encoding and modifier: "sr_RS@latin" becomes "sr_RS", which yields "RS".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos) return {};
    std::string region(locale.substr(separator + 1));
    for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

std::string ProcessRegion() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and not empty decides, even without a region: LC_ALL=C
        // hides LANG=de_DE.
        if (value != nullptr && *value != '\0') return RegionOfLocale(value);
    }
    return {};
}

bool IsEuropeanRegion(std::string_view region) {
    // Keep the size equal to the number of entries: spare ones would be empty strings, and an
    // empty region would match.
    static constexpr std::array<std::string_view, 32> kRegions = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "CH", "GB"};
    return std::find(kRegions.begin(), kRegions.end(), region) != kRegions.end();
}

}  // namespace platform

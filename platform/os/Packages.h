// Package facts on the desktop. The only package there is the game itself; its first
// install time is written once, on the first run, into the persistent data folder and
// read back on every later run. Tests may add other packages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PackageInfo {
    std::string packageName;
    int64_t firstInstallTimeMs = 0;  // milliseconds since 1970-01-01 00:00 UTC
};

class Packages {
public:
    static constexpr std::string_view kInstallTimeFile = "first_install_time";

    // Reads the game's first install time from `persistentFolder`, writing it first when
    // missing (or unreadable). Main thread, at start.
    static void Install(std::string ownPackage, const std::string& persistentFolder);
    // Nothing for a package that is not installed (every error counts as that).
    [[nodiscard]] static std::optional<PackageInfo> Find(std::string_view packageName);
    static void AddForTest(PackageInfo package);
    static void Reset();
};

}  // namespace platform

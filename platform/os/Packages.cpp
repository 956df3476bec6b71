/*
 * Keeps one process-wide list of packages that lookups search by name. Install empties it and
 * enters the game with a first install time that survives restarts through a small file, so
 * entries added for tests must come after it. The list has no lock.
 */
#include "platform/os/Packages.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {

std::vector<PackageInfo>& Installed() {
    static std::vector<PackageInfo> packages;
    return packages;
}

// Reads the first word of the file and takes it only as a whole non-negative number: "123" gives
// 123, while "123abc" stops after 3 of 6 characters and gives nothing. Text that is no number or
// overflows makes stoll throw, which also ends as nothing.
std::optional<int64_t> ReadInstallTime(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    if (!(in >> text)) return std::nullopt;
    try {
        size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used != text.size() || value < 0) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void Packages::Install(std::string ownPackage, const std::string& persistentFolder) {
    using namespace std::chrono;
    const int64_t now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    PackageInfo own{std::move(ownPackage), now};
    if (!persistentFolder.empty()) {
        const auto file = std::filesystem::path(persistentFolder) / kInstallTimeFile;
        if (const auto stored = ReadInstallTime(file)) {
            own.firstInstallTimeMs = *stored;
        } else {
            std::error_code ec;
            std::filesystem::create_directories(persistentFolder, ec);
            std::ofstream out(file, std::ios::trunc);
            // A file that failed to open fails this test too; the game then still runs with `now`.
            if (!(out << now << '\n')) {
                engine::Log::Warning("Packages: cannot write {}; the install time counts from now",
                                     file.string());
            }
        }
    }
    // Clearing first keeps a repeated Install from listing the game twice.
    Reset();
    Installed().push_back(std::move(own));
}

std::optional<PackageInfo> Packages::Find(std::string_view packageName) {
    for (const PackageInfo& package : Installed()) {
        if (package.packageName == packageName) return package;
    }
    return std::nullopt;
}

void Packages::AddForTest(PackageInfo package) {
    Installed().push_back(std::move(package));
}

void Packages::Reset() {
    Installed().clear();
}

}  // namespace platform

/*
 * Checks files by MD5, takes apart and normalises the MD5 texts that come with addresses, and
 * tests whether a path stays within a folder.
 */
#include "promo/util/Utils.h"

#include <cctype>

#include "engine/core/Log.h"
#include "platform/web/Md5Stream.h"

namespace Orbivo::Util {

std::string Utils::CalculateMD5Hash(const std::string& filePath) {
    auto md5 = platform::FileMd5Hex(filePath);
    if (!md5) {
        engine::Log::Warning("{}----cannot read {} for its MD5", TAG, filePath);
        return {};
    }
    return *md5;
}

bool Utils::FileExists(const std::string& path, const std::string& md5) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const auto actual = platform::FileMd5Hex(path);
    // Case counts here, so md5 has to be in lower case; an empty one equals no digest.
    return actual && *actual == md5;
}

void Utils::Log(std::string_view msg, std::string_view tag) {
    engine::Log::Info("{}----{}", tag, msg);
}

void Utils::LogError(std::string_view msg, std::string_view tag) {
    engine::Log::Error("{}----{}", tag, msg);
}

std::optional<std::string> Utils::NormalisedMd5(std::string_view md5) {
    if (md5.size() != 32) return std::nullopt;
    std::string normalised(md5);
    for (char& c : normalised) {
        // The cast keeps characters above 127 valid for tolower and isxdigit, which are undefined
        // for most negative values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return normalised;
}

std::pair<std::string, std::string> Utils::SplitAddressAndMd5(std::string_view value) {
    // For "a?x=1&y=2&0f" the result is "a?x=1&y=2" and "0f".
    const size_t separator = value.rfind('&');
    if (separator == std::string_view::npos) return {std::string(value), {}};
    return {std::string(value.substr(0, separator)), std::string(value.substr(separator + 1))};
}

bool Utils::IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, as for a file still to be
    // downloaded.
    const auto target = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    const auto root = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    if (ec || root.empty()) return false;
    const auto relative = target.lexically_relative(root);
    // Whole path parts are compared: under /data, /data/a/b gives a/b and passes, /data2 gives
    // ../data2 and fails, and /data itself gives "." and fails.
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace Orbivo::Util

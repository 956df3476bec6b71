// File MD5, the MD5 check of a cached file, the JSON-array reader, and the checks that
// keep promotion downloads inside the persistent data folder.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orbivo::Util {

class Utils {
public:
    static constexpr std::string_view TAG = "Orbivo";

    // 32 lower-case hexadecimal digits; empty (after a log line) when the file cannot be read.
    static std::string CalculateMD5Hash(const std::string& filePath);
    // The file exists and its MD5 equals `md5` exactly.
    static bool FileExists(const std::string& path, const std::string& md5);
    // A JSON array of plain records, read as the field "data" of a wrapping record;
    // a reading error (nlohmann::json::exception) reaches the caller.
    template <typename T>
    static std::vector<T> FromJson(const std::string& json) {
        const nlohmann::json wrapped = nlohmann::json::parse("{\"data\":" + json + "}");
        return wrapped.at("data").get<std::vector<T>>();
    }
    static void Log(std::string_view msg, std::string_view tag = TAG);
    static void LogError(std::string_view msg, std::string_view tag = TAG);

    // An MD5 that names a file: 32 hexadecimal digits (ASCII letters lower-cased); nothing
    // for anything else.
    static std::optional<std::string> NormalisedMd5(std::string_view md5);
    // "address&md5" split at the last "&", so an address with a query keeps its query;
    // a value without "&" is all address.
    static std::pair<std::string, std::string> SplitAddressAndMd5(std::string_view value);
    // True when `path` lies inside `folder` (after resolving "." and "..").
    static bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);
};

}  // namespace Orbivo::Util

// The remote configuration values of the maker's SDK, on the desktop read from files:
// the shipped "Config/cloud_attributes.json" (a JSON object of key to text or integer),
// overlaid by the same file name in the persistent data folder. A malformed file gives
// one log line and adds nothing; a missing key has no value.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CloudAttributes {
public:
    static constexpr std::string_view kResourcePath = "Config/cloud_attributes.json";
    static constexpr std::string_view kFileName = "cloud_attributes.json";

    // Reads the shipped file, then `persistentFolder`/kFileName (when the folder is given).
    static CloudAttributes Load(const std::string& persistentFolder);
    // Adds the values of one JSON text; false (after one log line naming `where`) when malformed.
    bool Overlay(std::string_view jsonText, std::string_view where);

    [[nodiscard]] std::optional<std::string> Find(std::string_view key) const;
    void Set(std::string key, std::string value) { m_values[std::move(key)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace platform

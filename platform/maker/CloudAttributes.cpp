/*
 * Builds one map of configuration texts from up to two JSON files. Load applies the shipped file
 * first and the persistent one second, so a later value replaces an earlier one key by key: a=1,
 * b=2 overlaid with b=3 gives a=1, b=3. Find then answers from the merged map.
 */
#include "platform/maker/CloudAttributes.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

namespace platform {

CloudAttributes CloudAttributes::Load(const std::string& persistentFolder) {
    CloudAttributes attributes;
    if (const auto shipped = engine::ContentPaths::ReadText(kResourcePath)) {
        attributes.Overlay(*shipped, kResourcePath);
    }
    if (!persistentFolder.empty()) {
        const auto path = std::filesystem::path(persistentFolder) / kFileName;
        std::ifstream in(path, std::ios::binary);
        // A persistent file that cannot be opened is skipped without a log line.
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            attributes.Overlay(text.str(), path.string());
        }
    }
    return attributes;
}

bool CloudAttributes::Overlay(std::string_view jsonText, std::string_view where) {
    // The false turns parse exceptions off, so bad JSON comes back as a discarded value, which the
    // next check catches.
    const nlohmann::json parsed = nlohmann::json::parse(jsonText, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::Log::Error(
            "Cloud attributes: {} is not a JSON object of key to value; its values are ignored", where);
        return false;
    }
    // Values gather here first so a refused file changes nothing: for {"a": 1, "b": true}, a is
    // read as "1", then b fails and neither reaches m_values.
    std::map<std::string, std::string, std::less<>> read;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            read[key] = value.get<std::string>();
        } else if (value.is_number_integer()) {
            // As written: an unsigned value above the signed range must not turn negative.
            read[key] = value.dump();
        } else {
            engine::Log::Error(
                "Cloud attributes: {} gives '{}' a value that is neither text nor integer; "
                "its values are ignored",
                where, key);
            return false;
        }
    }
    for (auto& [key, value] : read) m_values[key] = std::move(value);
    return true;
}

std::optional<std::string> CloudAttributes::Find(std::string_view key) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform

// Resource lookup of the animation files: the path as given, then with ".json" appended.
#include "engine/anim/detail/JsonResource.h"

#include <string>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

namespace engine::detail {

// Turns a resource path into a parsed document in three stages, path check, lookup and parse, each
// of which ends in its own log line and an empty result when it fails.
std::optional<nlohmann::json> ReadJsonResource(std::string_view resourcePath, std::string_view kind) {
    if (!ContentPaths::IsSafe(resourcePath)) {
        Log::Warning("{} '{}' refused: resource paths stay below content/", kind, resourcePath);
        return std::nullopt;
    }
    std::string path(resourcePath);
    // The ending is added only when the path does not resolve as given: "anim/walk" becomes
    // "anim/walk.json".
    if (!ContentPaths::Resolve(path)) path += ".json";
    const auto text = ContentPaths::Resolve(path) ? ContentPaths::ReadText(path) : std::nullopt;
    if (!text) {
        Log::Warning("{} '{}' not found", kind, resourcePath);
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    auto document = nlohmann::json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("{} '{}' is not valid JSON", kind, resourcePath);
        return std::nullopt;
    }
    return document;
}

}  // namespace engine::detail

// Loading by resource path below content/: templates (JSON object trees, parsed once and
// kept as hidden prototypes that Object::Instantiate clones), text assets as bytes or text,
// and JSON documents; synchronous or asynchronous. Paths never leave the content folders.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;

// An asynchronous load: done at a later frame start, then the result can be read.
class ResourceRequest {
public:
    [[nodiscard]] bool IsDone() const;
    // 0 until done, then 1.
    [[nodiscard]] float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // The loaded template (null when not a template load, not done, or missing).
    [[nodiscard]] GameObject* GetTemplate() const;
    // The loaded bytes (empty when not a byte load, not done, or missing).
    [[nodiscard]] const std::optional<std::vector<uint8_t>>& GetBytes() const;

    struct State;
    explicit ResourceRequest(std::shared_ptr<State> state) : m_state(std::move(state)) {}

private:
    std::shared_ptr<State> m_state;
};

class Resources {
public:
    // The template at `path` ("Prefabs/UI/MainView" reads content/Prefabs/UI/MainView.json),
    // loaded on first use and cached. It is a prototype: inactive in hierarchy, never woken,
    // invisible to finds; clone it with Object::Instantiate. Null after a log line when the
    // file is missing or not a valid object document.
    static GameObject* LoadTemplate(std::string_view path);
    // Text assets: the file as it is (binary tables, plain text).
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    // A JSON document (the path with or without ".json"); empty after a log line when unreadable.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);

    // The same loads, finished at the next frame start.
    static ResourceRequest LoadTemplateAsync(std::string_view path);
    static ResourceRequest LoadBytesAsync(std::string_view path);

    // True when a loader would find a file for the path (as given or with a known extension).
    [[nodiscard]] static bool Exists(std::string_view path);
    // Forgets cached templates (their prototypes are destroyed).
    static void UnloadAll();
    // How many templates are cached now.
    [[nodiscard]] static size_t CachedTemplateCount();

    // Validates a template document the way LoadTemplate builds it, without caching it:
    // returns the number of problems found (each logged). Used by the content checker.
    static int CheckTemplate(std::string_view path);
};

}  // namespace engine

// Builds objects from a JSON document node (a template or a scene): objects and
// components first, then fields, so that references may name any object of the document.
// Shared by Resources (templates) and the scene loader; the content checker uses it to
// validate documents. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"

namespace engine {
class Component;
class GameObject;
class Transform;
struct TypeInfo;
}  // namespace engine

namespace engine::detail {

// Document layout of one object node:
//   { "name": "Hero", "tag": "Player_role", "layer": 0, "active": true,
//     "transform": { "type": "RectTransform", "position": [x, y, z], "rotation": [ex, ey, ez],
//                    "scale": [x, y, z], "fields": { ... } },
//     "components": [ { "type": "SphereCollider", "enabled": true, "fields": { ... } } ],
//     "children": [ <node>, ... ],
//     "template": "Prefabs/Player/Hero",       // optional: the node is an instance of a template
//     "overrides": [ ... ] }                    // an instance's field overrides (DocumentOverrides.cpp)
// References in fields: { "object": "Body/Gun" } names an object by its path from the
// document's top (a template's root is ""; a scene's paths start with a root name), and
// { "object": "Body/Gun", "component": "Animator" } a component on it.
class DocumentBuilder final : public FieldLoadContext {
public:
    enum class Kind { Template, Scene };

    DocumentBuilder(std::string documentPath, Kind kind);

    // Pass one: creates the node's object tree under `parent` (a root when null).
    // Returns null for a node too malformed to build.
    GameObject* Build(const nlohmann::json& node, Transform* parent);
    // Pass two: sets every field collected by Build. Call once after the last Build.
    void LoadFields();

    // Problems found so far (each logged with the document and the object path).
    [[nodiscard]] int ErrorCount() const { return m_errors; }
    [[nodiscard]] const std::vector<GameObject*>& Roots() const { return m_roots; }

    Object* ResolveReference(const nlohmann::json& reference) override;

private:
    struct PendingFields {
        Component* component = nullptr;
        const TypeInfo* type = nullptr;
        const nlohmann::json* fields = nullptr;
        std::string where;
    };

    GameObject* BuildNode(const nlohmann::json& node, Transform* parent, const std::string& path);
    GameObject* BuildTemplateInstance(const nlohmann::json& node, Transform* parent, const std::string& path);
    bool ApplyObjectKeys(GameObject& object, const nlohmann::json& node, const std::string& path);
    // Defined in DocumentOverrides.cpp.
    void ApplyOverrides(GameObject& instance, const nlohmann::json& overrides, const std::string& path);
    void ApplyOverride(GameObject& instance, const nlohmann::json& entry, const std::string& where);
    void ApplyTransform(GameObject& object, const nlohmann::json& transform, const std::string& path);
    void AddComponents(GameObject& object, const nlohmann::json& components, const std::string& path);
    void CheckResourceFields(const TypeInfo& type, const nlohmann::json& fields, const std::string& where);
    [[nodiscard]] GameObject* FindByPath(std::string_view path) const;
    // The text under `key`, or `fallback` when absent or (after an error naming the path
    // and the type found) not a text.
    std::string TextField(const nlohmann::json& node, std::string_view key, std::string fallback,
                          const std::string& path);
    void Error(std::string_view where, std::string_view message);

    std::string m_documentPath;
    Kind m_kind;
    std::vector<GameObject*> m_roots;
    std::vector<PendingFields> m_pending;
    int m_errors = 0;
};

// Resolves a resource path to a file the way loaders do: the path as given, then with
// each known extension (.json, .png, .wav, .ogg, .bytes, .txt, .ttf).
[[nodiscard]] bool ResourceExists(std::string_view resourcePath);

}  // namespace engine::detail

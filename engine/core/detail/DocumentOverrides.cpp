// Field overrides of a template instance: one template ("a labelled button", "a card") is
// written once and each instance changes what differs, the way scene instances of a
// template are edited in place. Each entry names an object inside the instance by its
// path from the instance's root ("" for the root itself, nested instances included), then
// a component type with the fields to set on that object's first component of the type,
// a new active flag, a new name, or any of these together (a renamed object is found by
// its new name in later entries):
//   "overrides": [
//     {"path": "Label", "component": "Text", "fields": {"text": "Start"}},
//     {"path": "Icon", "component": "UIImage", "fields": {"spritePath": "Textures/ui/play"}},
//     {"path": "Badge", "active": false},
//     {"path": "Value", "name": "GoldText"}
//   ]
// Fields are set in the builder's second pass with the other fields of the document, so
// references in them name objects of the document that holds the instance.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/DocumentBuilder.h"

namespace engine::detail {
namespace {

Component* FirstComponentOfType(GameObject& object, const TypeInfo& type) {
    for (size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component* candidate = object.GetComponentAt(i);
        if (type.isInstance != nullptr && type.isInstance(*candidate)) return candidate;
    }
    return nullptr;
}

bool IsOverrideKey(const std::string& key) {
    return key == "path" || key == "component" || key == "fields" || key == "active" || key == "name";
}

}  // namespace

void DocumentBuilder::ApplyOverrides(GameObject& instance, const nlohmann::json& overrides,
                                     const std::string& path) {
    if (!overrides.is_array()) {
        Error(path, "\"overrides\" must be an array");
        return;
    }
    for (size_t i = 0; i < overrides.size(); ++i) {
        ApplyOverride(instance, overrides[i], path + " (override " + std::to_string(i) + ")");
    }
}

void DocumentBuilder::ApplyOverride(GameObject& instance, const nlohmann::json& entry,
                                    const std::string& where) {
    if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string()) {
        Error(where, "an override needs a \"path\" inside the instance");
        return;
    }
    for (const auto& [key, value] : entry.items()) {
        if (!IsOverrideKey(key)) Error(where, "unknown override key \"" + key + "\"");
    }
    const std::string childPath = entry["path"].get<std::string>();
    GameObject* target = &instance;
    if (!childPath.empty()) {
        Transform* found = instance.GetTransform()->Find(childPath);
        if (found == nullptr) {
            Error(where, "no object \"" + childPath + "\" in the instance");
            return;
        }
        target = found->GetGameObject();
    }
    const std::string targetWhere = where + " at \"" + childPath + "\"";

    if (const auto component = entry.find("component"); component != entry.end()) {
        const TypeInfo* type =
            component->is_string() ? TypeRegistry::Find(component->get<std::string>()) : nullptr;
        if (type == nullptr) {
            Error(targetWhere, "unknown component type " + component->dump());
        } else if (Component* found =
                       type->isTransform ? target->GetTransform() : FirstComponentOfType(*target, *type);
                   found == nullptr || (type->isTransform && !type->isInstance(*found))) {
            Error(targetWhere, "no " + type->name + " on the object");
        } else if (const auto fields = entry.find("fields"); fields == entry.end() || !fields->is_object()) {
            Error(targetWhere, "an override of " + type->name + " needs \"fields\" as a JSON object");
        } else {
            const TypeInfo* concrete = TypeRegistry::Of(*found);
            const std::string fieldWhere = targetWhere + " (" + type->name + ")";
            CheckResourceFields(concrete != nullptr ? *concrete : *type, *fields, fieldWhere);
            m_pending.push_back({found, concrete != nullptr ? concrete : type, &*fields, fieldWhere});
        }
    } else if (entry.contains("fields")) {
        Error(targetWhere, "\"fields\" need a \"component\" type");
    }

    if (const auto name = entry.find("name"); name != entry.end()) {
        if (name->is_string() && !name->get<std::string>().empty()) {
            target->SetName(name->get<std::string>());
        } else {
            Error(targetWhere, "\"name\" must be a text that is not empty");
        }
    }
    if (const auto active = entry.find("active"); active != entry.end()) {
        if (active->is_boolean()) {
            target->SetActive(active->get<bool>());
        } else {
            Error(targetWhere, "\"active\" must be true or false");
        }
    }
}

}  // namespace engine::detail

/*
 * Turns JSON nodes into live objects. Build walks a node and its children, creates each object or
 * clones a template for it, applies the simple keys at once and queues every "fields" block in
 * m_pending; LoadFields then writes the queued blocks and answers their references through
 * FindByPath. The queue points into the caller's JSON, so the document must stay alive and
 * unchanged until LoadFields returns. Most mistakes are logged and counted, and only the faulty
 * part is skipped, so one run reports as many problems as it can.
 */
#include "engine/core/detail/DocumentBuilder.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine::detail {
namespace {

// A key outside these lists is reported but does not stop the build, so a misspelt key shows up
// instead of silently having no effect. A new key has to be added here as well as where it is
// read.
constexpr std::array<std::string_view, 9> kNodeKeys = {
    "name", "tag", "layer", "active", "transform", "components", "children", "template", "overrides"};
constexpr std::array<std::string_view, 5> kTransformKeys = {"type", "position", "rotation", "scale",
                                                            "fields"};
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};
constexpr std::array<std::string_view, 8> kResourceExtensions = {"",     ".json",  ".png", ".wav",
                                                                 ".ogg", ".bytes", ".txt", ".ttf"};

template <size_t N>
bool IsKnownKey(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::string_view known : keys) {
        if (known == key) return true;
    }
    return false;
}

// "Body" and "Gun" give "Body/Gun"; an empty parent, as under a template's root, gives "Gun" with
// no leading slash. These paths serve messages only: references are looked up among the live
// objects by FindByPath.
std::string ChildPath(const std::string& parentPath, std::string_view name) {
    if (parentPath.empty()) return std::string(name);
    return parentPath + "/" + std::string(name);
}

// A name as a node's path spells it; the node itself reports a name that is not a text.
std::string NameOf(const nlohmann::json& node) {
    // The fallback is the name BuildNode gives a nameless object, so messages and the object
    // agree.
    const auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string("GameObject");
}

// The range is tested on the double because converting a value beyond float's range is undefined.
// 1e39 is refused, as float ends near 3.4e38.
bool IsFloat(const nlohmann::json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// All three elements are checked before out is written, so a refused value leaves it as it was.
bool ReadVector3(const nlohmann::json& value, Vector3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (const auto& element : value) {
        if (!IsFloat(element)) return false;
    }
    out = Vector3(value[0].get<float>(), value[1].get<float>(), value[2].get<float>());
    return true;
}

}  // namespace

// "Textures/ui/play" is tried as it stands, then as "Textures/ui/play.json", then
// "Textures/ui/play.png" and so on until one resolves. A path that IsSafe refuses counts as
// missing without a lookup.
bool ResourceExists(std::string_view resourcePath) {
    if (!ContentPaths::IsSafe(resourcePath)) return false;
    for (std::string_view extension : kResourceExtensions) {
        std::string candidate = std::string(resourcePath) + std::string(extension);
        if (ContentPaths::Resolve(candidate)) return true;
    }
    return false;
}

// The path is only a label for messages; the kind decides whether object paths begin with the
// root's name.
DocumentBuilder::DocumentBuilder(std::string documentPath, Kind kind)
    : m_documentPath(std::move(documentPath)), m_kind(kind) {}

std::string DocumentBuilder::TextField(const nlohmann::json& node, std::string_view key, std::string fallback,
                                       const std::string& path) {
    const auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    Error(path, "\"" + std::string(key) + "\" must be a text, not " + it->type_name());
    return fallback;
}

// An empty place is left out together with its separator, so a message reads "document: message"
// instead of "document: Body/Gun: message".
void DocumentBuilder::Error(std::string_view where, std::string_view message) {
    ++m_errors;
    Log::Error("{}: {}{}{}", m_documentPath, where, where.empty() ? "" : ": ", message);
}

GameObject* DocumentBuilder::Build(const nlohmann::json& node, Transform* parent) {
    if (!node.is_object()) {
        Error("", "an object node must be a JSON object");
        return nullptr;
    }
    // A template's root has the empty path whatever its name, so its child is "Body"; in a scene
    // the same child is "Hero/Body". FindByPath follows the same rule.
    GameObject* root = BuildNode(node, parent, m_kind == Kind::Template ? std::string() : NameOf(node));
    // Only the tops given to Build are kept, and only once their whole tree exists, so FindByPath
    // finds nothing of a tree while it is still being built.
    if (root != nullptr) m_roots.push_back(root);
    return root;
}

GameObject* DocumentBuilder::BuildNode(const nlohmann::json& node, Transform* parent,
                                       const std::string& path) {
    for (const auto& [key, value] : node.items()) {
        if (!IsKnownKey(kNodeKeys, key)) Error(path, "unknown key \"" + key + "\"");
    }
    // An instance gets its whole tree from the template, so it branches off before an object is
    // created here.
    if (node.contains("template")) return BuildTemplateInstance(node, parent, path);
    if (node.contains("overrides")) Error(path, "\"overrides\" belong to a template instance");

    const std::string name = TextField(node, "name", "GameObject", path);
    std::unique_ptr<Transform> transform;
    // The type has to be known now, because the object is created with its transform;
    // ApplyTransform later only sets values on it. An unknown type is reported and replaced by a
    // plain Transform, so the rest of the node is still built and checked.
    if (const auto it = node.find("transform"); it != node.end() && it->is_object() && it->contains("type")) {
        const auto& typeName = (*it)["type"];
        const TypeInfo* type =
            typeName.is_string() ? TypeRegistry::Find(typeName.get<std::string>()) : nullptr;
        if (type == nullptr || !type->isTransform || !type->create) {
            Error(path, "unknown transform type " + typeName.dump());
        } else {
            // The isTransform test above is what makes this downcast valid. Ownership passes from
            // the registry's pointer to transform.
            transform.reset(static_cast<Transform*>(type->create().release()));
        }
    }
    if (!transform) transform = std::make_unique<Transform>();

    GameObject* object = GameObject::CreateWithTransform(name, std::move(transform));
    // Parent before anything can wake: under an inactive parent nothing does.
    if (parent != nullptr) object->GetTransform()->SetParent(parent, false);
    if (!ApplyObjectKeys(*object, node, path)) return object;

    // Children come after the object's own keys, so "active": false is already in force when they
    // are attached and they do not wake.
    if (const auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Error(path, "\"children\" must be an array");
        } else {
            for (const auto& child : *it) {
                if (!child.is_object()) {
                    Error(path, "a child node must be a JSON object");
                    continue;
                }
                // The child hangs itself under this object, so the result is not needed; a child
                // that fails leaves its siblings unaffected.
                BuildNode(child, object->GetTransform(), ChildPath(path, NameOf(child)));
            }
        }
    }
    return object;
}

GameObject* DocumentBuilder::BuildTemplateInstance(const nlohmann::json& node, Transform* parent,
                                                   const std::string& path) {
    const auto& templatePath = node["template"];
    if (!templatePath.is_string()) {
        Error(path, "\"template\" must be a resource path");
        return nullptr;
    }
    const GameObject* original = Resources::LoadTemplate(templatePath.get<std::string>());
    if (original == nullptr) {
        Error(path, "missing template \"" + templatePath.get<std::string>() + "\"");
        return nullptr;
    }
    GameObject* object = Object::Instantiate(original, parent);
    if (object == nullptr) return nullptr;
    // A node without a name takes the template's name, whatever name the clone was given.
    object->SetName(TextField(node, "name", original->GetName(), path));
    // The clone stays in the tree under its name, but the node's other keys and its overrides are
    // not applied.
    if (node.contains("components") || node.contains("children")) {
        Error(path, "a template instance takes only name, tag, layer, active, transform and overrides");
        return object;
    }
    // The node itself, not a copy: its transform fields are read in the second pass.
    ApplyObjectKeys(*object, node, path);
    // Overrides follow the node's own keys, so one with the path "" has the last word on the
    // root's name and active flag. Their fields are also queued after the node's transform fields
    // and written later.
    if (const auto it = node.find("overrides"); it != node.end()) ApplyOverrides(*object, *it, path);
    return object;
}

// Shared by plain nodes and template instances. A key that is absent or has a bad value leaves the
// object as it is, so an instance keeps what its template set.
bool DocumentBuilder::ApplyObjectKeys(GameObject& object, const nlohmann::json& node,
                                      const std::string& path) {
    if (const auto it = node.find("tag"); it != node.end()) {
        if (it->is_string()) {
            object.SetTag(it->get<std::string>());
        } else {
            Error(path, "\"tag\" must be a text");
        }
    }
    if (const auto it = node.find("layer"); it != node.end()) {
        // The range is checked at 64 bits before narrowing to int, so a huge number cannot wrap
        // into a valid layer. 31 passes; 32, -1 and 3.0 are refused.
        if (it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() < 32) {
            object.SetLayer(it->get<int>());
        } else {
            Error(path, "\"layer\" must be a whole number from 0 to 31");
        }
    }
    if (const auto it = node.find("transform"); it != node.end()) {
        if (it->is_object()) {
            ApplyTransform(object, *it, path);
        } else {
            Error(path, "\"transform\" must be a JSON object");
        }
    }
    if (const auto it = node.find("components"); it != node.end()) {
        if (it->is_array()) {
            AddComponents(object, *it, path);
        } else {
            Error(path, "\"components\" must be an array");
        }
    }
    // Activation last, so that a node authored inactive never wakes what it holds.
    if (const auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) {
            object.SetActive(it->get<bool>());
        } else {
            Error(path, "\"active\" must be true or false");
        }
    }
    return true;
}

void DocumentBuilder::ApplyTransform(GameObject& object, const nlohmann::json& transform,
                                     const std::string& path) {
    Transform& target = *object.GetTransform();
    for (const auto& [key, value] : transform.items()) {
        if (!IsKnownKey(kTransformKeys, key)) Error(path, "unknown transform key \"" + key + "\"");
    }
    // Shared by the three reads below; each uses it only after ReadVector3 has filled it, so a bad
    // position does not leak into the scale.
    Vector3 value;
    if (const auto it = transform.find("position"); it != transform.end()) {
        if (ReadVector3(*it, value)) {
            target.SetLocalPosition(value);
        } else {
            Error(path, "\"position\" must be [x, y, z]");
        }
    }
    if (const auto it = transform.find("rotation"); it != transform.end()) {
        if (ReadVector3(*it, value)) {
            target.SetLocalEulerAngles(value);
        } else {
            Error(path, "\"rotation\" must be Euler degrees [x, y, z]");
        }
    }
    if (const auto it = transform.find("scale"); it != transform.end()) {
        if (ReadVector3(*it, value)) {
            target.SetLocalScale(value);
        } else {
            Error(path, "\"scale\" must be [x, y, z]");
        }
    }
    if (const auto it = transform.find("fields"); it != transform.end()) {
        // The registered type of the actual transform is used, so fields of a special transform
        // type are found even when the node does not name that type, as in a template instance.
        const TypeInfo* type = TypeRegistry::Of(target);
        if (type == nullptr || !it->is_object()) {
            Error(path, "transform fields need a registered transform type and a JSON object");
        } else {
            CheckResourceFields(*type, *it, path + " (transform)");
            m_pending.push_back({&target, type, &*it, path + " (" + type->name + ")"});
        }
    }
}

// Adds components in document order. A faulty entry is reported and skipped, and the entries after
// it are still added.
void DocumentBuilder::AddComponents(GameObject& object, const nlohmann::json& components,
                                    const std::string& path) {
    for (const auto& entry : components) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Error(path, "a component needs a \"type\" name");
            continue;
        }
        for (const auto& [key, value] : entry.items()) {
            if (!IsKnownKey(kComponentKeys, key)) Error(path, "unknown component key \"" + key + "\"");
        }
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        // Transform types are refused because the object already got its transform at creation.
        if (type == nullptr || !type->create || type->isTransform) {
            Error(path, "unknown component type \"" + typeName + "\"");
            continue;
        }
        // Fields arrive only in LoadFields, so for Awake to see them on an active object, a
        // WakeBatch has to stay open across both passes.
        Component* component = object.AddComponent(*type);
        if (component == nullptr) {
            Error(path, "component \"" + typeName + "\" could not be added");
            continue;
        }
        if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
            // A component that is not a Behaviour fails this cast, and "enabled" on it is an error
            // even when true.
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!enabled->is_boolean() || behaviour == nullptr) {
                Error(path, "\"enabled\" must be true or false, on a behaviour");
            } else {
                behaviour->SetEnabled(enabled->get<bool>());
            }
        }
        if (const auto fields = entry.find("fields"); fields != entry.end()) {
            if (!fields->is_object()) {
                Error(path, "\"fields\" of " + typeName + " must be a JSON object");
                // The component stays on the object, without any fields from the document.
                continue;
            }
            std::string where = path;
            where.append(" (").append(typeName).append(")");
            CheckResourceFields(*type, *fields, where);
            m_pending.push_back({component, type, &*fields, std::move(where)});
        }
    }
}

// Only reports missing files; the block is queued and loaded all the same. It runs in the first
// pass because it needs the field types and the JSON, not the finished objects.
void DocumentBuilder::CheckResourceFields(const TypeInfo& type, const nlohmann::json& fields,
                                          const std::string& where) {
    for (const auto& item : fields.items()) {
        const std::string& name = item.key();
        const nlohmann::json& value = item.value();
        const FieldInfo* field = type.FindField(name);
        if (field == nullptr) continue;  // reported by LoadFields
        const bool single = field->kind == FieldKind::ResourcePath;
        const bool list = field->kind == FieldKind::List && field->elementKind == FieldKind::ResourcePath;
        if (!single && !list) continue;
        // An empty path is accepted as it is, and a value that is not a text is passed over here.
        // In a list each element is checked alone: ["a", "", "b"] with only "a" present gives one
        // error, for "b".
        auto check = [&](const nlohmann::json& path) {
            if (path.is_string() && !path.get<std::string>().empty() &&
                !ResourceExists(path.get<std::string>())) {
                Error(where,
                      "field \"" + name + "\" names a missing resource \"" + path.get<std::string>() + "\"");
            }
        };
        if (single) check(value);
        if (list && value.is_array()) {
            for (const auto& element : value) check(element);
        }
    }
}

// Writes the blocks in the order they were queued, so where two set the same field the later one
// wins. The builder passes itself as the context through which references reach ResolveReference.
// A block that fails adds one to the error count, however many of its fields were wrong.
void DocumentBuilder::LoadFields() {
    for (const PendingFields& pending : m_pending) {
        if (!TypeRegistry::LoadFields(*pending.component, *pending.fields, *this,
                                      m_documentPath + ": " + pending.where)) {
            ++m_errors;
        }
    }
    // Drops the pointers into the document, which may go away after this.
    m_pending.clear();
}

// Searches by the names objects have now, so after an override renames an object, references must
// use the new name.
GameObject* DocumentBuilder::FindByPath(std::string_view path) const {
    if (m_roots.empty()) return nullptr;
    if (m_kind == Kind::Template) {
        GameObject* root = m_roots.front();
        if (path.empty()) return root;
        Transform* found = root->GetTransform()->Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // "Hero/Body/Gun" splits into the root "Hero" and the rest "Body/Gun". Without a slash, find
    // returns npos and substr takes the whole path as the root's name.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // Scene roots may share a name: a bare name gives the first one built, while a longer path
    // moves on to the next root of that name when the first lacks the child.
    for (GameObject* root : m_roots) {
        if (root->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        Transform* found = root->GetTransform()->Find(path.substr(slash + 1));
        if (found != nullptr) return found->GetGameObject();
    }
    return nullptr;
}

// Returns null for a malformed reference, an unknown path, an unknown type and an absent component
// alike, and logs nothing itself.
Object* DocumentBuilder::ResolveReference(const nlohmann::json& reference) {
    if (!reference.is_object() || !reference.contains("object") || !reference["object"].is_string()) {
        return nullptr;
    }
    GameObject* object = FindByPath(reference["object"].get<std::string>());
    if (object == nullptr) return nullptr;
    const auto component = reference.find("component");
    if (component == reference.end()) return object;
    if (!component->is_string()) return nullptr;
    const TypeInfo* type = TypeRegistry::Find(component->get<std::string>());
    if (type == nullptr || type->isInstance == nullptr) return nullptr;
    // The first match in component order wins, so a reference cannot reach a second component of
    // the same type on one object.
    for (size_t i = 0; i < object->GetComponentCount(); ++i) {
        Component* candidate = object->GetComponentAt(i);
        if (type->isInstance(*candidate)) return candidate;
    }
    return nullptr;
}

}  // namespace engine::detail

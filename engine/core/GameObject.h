// A scene object: name, tag, layer, active flag, one Transform (or a subclass such as
// the UI's RectTransform) and an ordered list of components. Created through Create,
// owned by the engine's object table, destroyed through Object::Destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StayHooks.h"
#include "engine/core/TypeRegistration.h"

namespace engine {

class Component;
class Transform;
class Scene;
struct TypeInfo;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active root object in the active scene (in the scene being loaded while a
    // scene builds).
    static GameObject* Create(std::string name = "GameObject");
    // The same, with a Transform subclass in place of the plain Transform.
    template <typename TransformT>
    requires std::is_base_of_v<Transform, TransformT>
    static GameObject* Create(std::string name) {
        return CreateWithTransform(std::move(name), std::make_unique<TransformT>());
    }
    static GameObject* CreateWithTransform(std::string name, std::unique_ptr<Transform> transform);

    [[nodiscard]] Transform* GetTransform() const { return m_transform; }
    [[nodiscard]] const std::string& GetName() const override { return m_name; }
    void SetName(std::string name) override { m_name = std::move(name); }
    [[nodiscard]] const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    [[nodiscard]] int GetLayer() const { return m_layer; }
    // 0 to 31; other values are refused with a log line.
    void SetLayer(int layer);

    // Activation drives the lifecycle: becoming active in hierarchy wakes (Awake, OnEnable)
    // every behaviour below; becoming inactive calls OnDisable on every enabled one.
    void SetActive(bool active);
    [[nodiscard]] bool IsActiveSelf() const { return m_activeSelf; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_activeInHierarchy; }

    // Adds a component; it wakes at once (Awake, then OnEnable) when the object is active.
    // A described type is registered on its first addition.
    template <typename T, typename... Args>
    requires std::is_base_of_v<Component, T> T* AddComponent(Args&&... args) {
        RegisterType<T>();
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        AttachComponent(std::move(owned), detail::StayHooksOfType<T>());
        return component;
    }
    // Adds a component of a registered type (null after a log line for an abstract type).
    Component* AddComponent(const TypeInfo& type);

    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* match = detail::ComponentAs<T>(component.get())) return match;
        }
        return nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : m_components) {
            if (auto* match = detail::ComponentAs<T>(component.get())) result.push_back(match);
        }
        return result;
    }
    // Self first, then children depth first in sibling order; active objects only unless asked.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            for (T* match : object.GetComponents<T>()) result.push_back(match);
            return true;
        });
        return result;
    }
    // Self first, then each parent up to the root; active objects only unless asked.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* object = this; object != nullptr; object = object->GetParentObject()) {
            if (!includeInactive && !object->m_activeInHierarchy) continue;
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }

    [[nodiscard]] size_t GetComponentCount() const { return m_components.size(); }
    [[nodiscard]] Component* GetComponentAt(size_t index) const { return m_components[index].get(); }

    // Calls the registered method `methodName` on every component of this object that has
    // one (disabled behaviours included); logs a warning when none has it.
    void SendMessage(std::string_view methodName) const;

    [[nodiscard]] Scene* GetScene() const { return m_scene; }

    // Makes a root object and everything below it invisible to every find and count (the
    // template prototypes live under such a root). Only roots can be hidden.
    void MarkHidden() { m_hidden = true; }
    [[nodiscard]] bool IsHiddenInHierarchy() const;

    // The first active object named `name` (a "a/b/c" path walks children; a leading "/"
    // anchors it at a root), in scene order; null when none.
    static GameObject* Find(std::string_view name);
    // How many objects bear that name or path, active only or all of them.
    static int CountWithName(std::string_view name, bool includeInactive);
    // The first active object with the tag, in scene order; null when none.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static int CountWithTag(std::string_view tag, bool includeInactive);

private:
    friend class detail::World;
    friend class Transform;
    explicit GameObject(std::string name);

    // stayHooks: the detail::StayHook bits the component's class overrides.
    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t stayHooks);
    [[nodiscard]] GameObject* GetParentObject() const;
    // Depth first, self first; `visit` returns false to stop. Skips inactive objects
    // (and their subtrees) unless includeInactive.
    template <typename Visit>
    bool VisitSubtree(bool includeInactive, Visit&& visit) const;
    [[nodiscard]] size_t ChildCount() const;
    [[nodiscard]] const GameObject* ChildObject(size_t index) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    Transform* m_transform = nullptr;  // also m_components.front()
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr;
    size_t m_tableIndex = 0;  // position in the engine's object table
    bool m_destroyHooksDone = false;
    bool m_hidden = false;
};

template <typename Visit>
bool GameObject::VisitSubtree(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !m_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (size_t i = 0; i < ChildCount(); ++i) {
        if (!ChildObject(i)->VisitSubtree(includeInactive, visit)) return false;
    }
    return true;
}

}  // namespace engine

// Base of everything attached to a GameObject. A component lives exactly as long as its
// object (or until destroyed on its own) and forwards the object's queries for brevity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class CloneContext;
class CloneHookAccess;

class Component : public Object {
public:
    [[nodiscard]] GameObject* GetGameObject() const { return m_gameObject; }
    [[nodiscard]] Transform* GetTransform() const { return m_gameObject->GetTransform(); }
    [[nodiscard]] const std::string& GetName() const override { return m_gameObject->GetName(); }
    void SetName(std::string name) override { m_gameObject->SetName(std::move(name)); }
    [[nodiscard]] const std::string& GetTag() const { return m_gameObject->GetTag(); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        return m_gameObject->GetComponent<T>();
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        return m_gameObject->GetComponents<T>();
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        return m_gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return m_gameObject->GetComponentsInChildren<T>(includeInactive);
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        return m_gameObject->GetComponentInParent<T>(includeInactive);
    }
    // Calls the named registered method on every component of this object.
    void SendMessage(std::string_view methodName) const { m_gameObject->SendMessage(methodName); }

    // The registered type name when the type is registered, else the C++ type name.
    [[nodiscard]] std::string GetTypeName() const;
    // Whether this is a Behaviour: known at construction, so the physics callbacks, which
    // look at every component of each receiver, need no cast.
    [[nodiscard]] bool IsBehaviour() const { return m_isBehaviour; }

protected:
    Component() = default;
    // For Behaviour's constructor.
    explicit Component(bool isBehaviour) : m_isBehaviour(isBehaviour) {}
    // Called by Instantiate on the clone after its registered fields were copied from
    // `original` (same type): copy here whatever state the field table cannot describe.
    virtual void OnCloned(const Component& original, const CloneContext& context);

private:
    friend class GameObject;
    friend class detail::World;
    friend class CloneHookAccess;
    GameObject* m_gameObject = nullptr;
    bool m_isBehaviour = false;
};

}  // namespace engine

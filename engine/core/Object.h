// Base of every engine object (GameObject and Component): name, instance id, a handle
// slot, and the object-wide operations: destroy (deferred or immediate), keep across
// scene loads, clone a tree, find by type.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

namespace detail {
class ObjectTable;
class World;
// Components in creation order whose object is active in hierarchy (all of them with
// includeInactive) and for which `match` holds; stops after the first when firstOnly.
void CollectComponents(bool includeInactive, bool firstOnly, bool (*match)(const Component*),
                       std::vector<Component*>& out);
// The component as a T, or null. For a final T its exact type decides: a cast walks the
// classes comparing their names, and the game asks objects for components every frame.
template <typename T, typename C>
T* ComponentAs(C* component) {
    if constexpr (std::is_final_v<T>) {
        return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}
template <typename T>
bool IsComponentOf(const Component* component) {
    return ComponentAs<const T>(component) != nullptr;
}
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its object's name.
    [[nodiscard]] virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string name) = 0;
    // Unique for the life of the process; also the creation order.
    [[nodiscard]] int GetInstanceId() const { return m_instanceId; }
    // True between a Destroy call and the actual destruction at the end of the frame.
    [[nodiscard]] bool IsDestroyPending() const { return m_destroyPending; }

    // Destroys at the end of this frame (after `delaySeconds` of scaled time when > 0):
    // OnDisable, then OnDestroy, then handles read null. A GameObject takes its children
    // and components with it. Null is ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys now, with the same callbacks. Prefer Destroy inside callbacks.
    static void DestroyImmediate(Object* object);
    // Moves a root object (or a component's root object) to the set kept across scene loads.
    static void DontDestroyOnLoad(Object* object);
    // Deep clone of `original` with its children and components (registered fields copied,
    // references into the cloned tree remapped). Under `parent` with the original's local
    // values, or at the original's world placement when parent is null. Named "<name>(Clone)".
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

    // The first component of type T on an active object, in creation order.
    template <typename T>
    static T* FindObjectOfType() {
        std::vector<Component*> found;
        detail::CollectComponents(false, true, &detail::IsComponentOf<T>, found);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    // Every component of type T on active objects, in creation order.
    template <typename T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<Component*> found;
        detail::CollectComponents(false, false, &detail::IsComponentOf<T>, found);
        std::vector<T*> result;
        result.reserve(found.size());
        for (Component* component : found) result.push_back(dynamic_cast<T*>(component));
        return result;
    }
    // How many components of type T exist, on active objects only or on all of them.
    template <typename T>
    static int CountObjectsOfType(bool includeInactive) {
        std::vector<Component*> found;
        detail::CollectComponents(includeInactive, false, &detail::IsComponentOf<T>, found);
        return static_cast<int>(found.size());
    }

protected:
    Object();

private:
    friend class detail::ObjectTable;
    friend class detail::World;
    friend class GameObject;
    friend class Component;
    friend class Transform;
    uint32_t m_slot = 0;
    int m_instanceId = 0;
    bool m_destroyPending = false;
    bool m_dying = false;  // destruction has begun: no more callbacks but OnDisable / OnDestroy
};

}  // namespace engine

// Object identity and the object-wide operations, which all go through the world.
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/ObjectTable.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {
// The first object gets 1, the next 2, and a number isn't handed out again when its object dies,
// so ids follow creation order. The counter has no lock, so objects must be constructed on one
// thread.
int g_nextInstanceId = 1;
}  // namespace

// The table receives the pointer before any derived constructor has run, so at this moment it must
// not be used as a GameObject or Component.
Object::Object() : m_slot(detail::ObjectTable::Acquire(this)), m_instanceId(g_nextInstanceId++) {}

// A base destructor runs last, so the slot stays taken while the derived destructors execute.
Object::~Object() {
    detail::ObjectTable::Release(m_slot);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr) return;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Can't destroy the Transform of '{}'; destroy the game object instead", object->GetName());
        return;
    }
    detail::World::Current().RequestDestroy(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Can't destroy the Transform of '{}'; destroy the game object instead", object->GetName());
        return;
    }
    detail::World::Current().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr) return;
    // A component stands for its game object here; when neither cast succeeds, the call does
    // nothing.
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->GetGameObject();
    }
    if (gameObject != nullptr) detail::World::Current().DontDestroyOnLoad(*gameObject);
}

namespace detail {

void CollectComponents(bool includeInactive, bool firstOnly, bool (*match)(const Component*),
                       std::vector<Component*>& out) {
    bool done = false;
    // The walk itself is not stopped from here: once `done` is set, the remaining objects return
    // at the first test.
    World::Current().ForEachObject([&](GameObject& object) {
        if (done || (!includeInactive && !object.IsActiveInHierarchy())) return;
        // Applies even with includeInactive, which keeps template prototypes, built below a hidden
        // holder, out of finds and counts.
        if (object.IsHiddenInHierarchy()) return;
        for (size_t i = 0; i < object.GetComponentCount() && !done; ++i) {
            Component* component = object.GetComponentAt(i);
            if (match(component)) {
                out.push_back(component);
                done = firstOnly;
            }
        }
    });
}

}  // namespace detail
}  // namespace engine

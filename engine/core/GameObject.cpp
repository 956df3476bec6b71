// GameObject: creation, activation, component attachment and the scene-wide lookups.
#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {

// Depth first over every scene's roots in order; `visit` returns false to stop.
template <typename Visit>
void VisitAllObjects(Visit&& visit) {
    for (Scene* scene : detail::World::Current().SearchOrder()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->IsHiddenInHierarchy()) continue;
            // One flag serves the whole recursion below a root: a refusal deep in the tree sets
            // it, the child loops end on the way up, and the check after the walk leaves the
            // remaining roots and scenes unvisited.
            bool goOn = true;
            // The lambda receives itself as `self` because it has no name to recurse by. Inactive
            // objects are visited too, and the callers filter them, since the counts may have to
            // include them.
            auto walk = [&](auto& self, GameObject& object) -> void {
                if (!goOn) return;
                if (!visit(object)) {
                    goOn = false;
                    return;
                }
                Transform* transform = object.GetTransform();
                for (int i = 0; i < transform->GetChildCount() && goOn; ++i) {
                    self(self, *transform->GetChild(i)->GetGameObject());
                }
            };
            walk(walk, *root);
            if (!goOn) return;
        }
    }
}

// "a/b/c" matches an object named c whose parent is b whose parent is a; a leading "/"
// also asks that a is a root.
bool MatchesPath(const GameObject& object, std::string_view path) {
    const bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    const Transform* transform = object.GetTransform();
    // Matches from the last segment upwards, one parent per segment. For "/a/b" on an object b
    // under a: the leading slash is cut off and noted, "b" matches the object, "a" matches its
    // parent, and with no slash left the match holds if that parent is a root. Running out of
    // parents first is a mismatch, so "x/b" fails on a root named b.
    while (true) {
        const size_t slash = path.rfind('/');
        const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (transform == nullptr || transform->GetGameObject()->GetName() != segment) return false;
        if (slash == std::string_view::npos) return !anchored || transform->GetParent() == nullptr;
        path = path.substr(0, slash);
        transform = transform->GetParent();
    }
}

}  // namespace

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}

GameObject::~GameObject() {
    // Last added first; the Transform, added first, goes last.
    while (!m_components.empty()) m_components.pop_back();
}

GameObject* GameObject::Create(std::string name) {
    return detail::World::Current().CreateObject(std::move(name), std::make_unique<Transform>());
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform) {
    // A null transform falls back to the plain one, because the methods here use m_transform
    // without a check.
    if (!transform) transform = std::make_unique<Transform>();
    return detail::World::Current().CreateObject(std::move(name), std::move(transform));
}

void GameObject::SetLayer(int layer) {
    // A refused value leaves the old layer in force: SetLayer(32) on a new object logs the error
    // and keeps 0.
    if (layer < 0 || layer > 31) {
        Log::Error("Layer {} for '{}' is outside 0 to 31; kept {}", layer, m_name, m_layer);
        return;
    }
    m_layer = layer;
}

bool GameObject::IsHiddenInHierarchy() const {
    // Tests the object itself and then its ancestors, so the cost grows with depth. For a root, as
    // in VisitAllObjects, it ends after one step.
    for (const GameObject* object = this; object != nullptr; object = object->GetParentObject()) {
        if (object->m_hidden) return true;
    }
    return false;
}

void GameObject::SetActive(bool active) {
    detail::World::Current().SetActive(*this, active);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, std::uint8_t stayHooks) {
    detail::World::Current().AttachComponent(*this, std::move(component), stayHooks);
}

// Null for a root, which is what ends the upward loops here and in GetComponentInParent. It is
// defined outside the header, like ChildCount and ChildObject, because the header only forward
// declares Transform and its templates can't call into it.
GameObject* GameObject::GetParentObject() const {
    const Transform* parent = m_transform->GetParent();
    return parent ? parent->GetGameObject() : nullptr;
}

size_t GameObject::ChildCount() const {
    return static_cast<size_t>(m_transform->GetChildCount());
}

const GameObject* GameObject::ChildObject(size_t index) const {
    return m_transform->GetChild(static_cast<int>(index))->GetGameObject();
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    // A slash anywhere makes the text a path, and paths are compared segment by segment, so an
    // object whose own name contains a slash can't be found by that name.
    const bool isPath = name.find('/') != std::string_view::npos;
    VisitAllObjects([&](GameObject& object) {
        if (!object.m_activeInHierarchy) return true;
        if (isPath ? MatchesPath(object, name) : object.m_name == name) found = &object;
        return found == nullptr;
    });
    return found;
}

int GameObject::CountWithName(std::string_view name, bool includeInactive) {
    int count = 0;
    const bool isPath = name.find('/') != std::string_view::npos;
    VisitAllObjects([&](GameObject& object) {
        if ((includeInactive || object.m_activeInHierarchy) &&
            (isPath ? MatchesPath(object, name) : object.m_name == name)) {
            ++count;
        }
        return true;
    });
    return count;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitAllObjects([&](GameObject& object) {
        if (object.m_activeInHierarchy && object.m_tag == tag) found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    VisitAllObjects([&](GameObject& object) {
        if (object.m_activeInHierarchy && object.m_tag == tag) found.push_back(&object);
        return true;
    });
    return found;
}

int GameObject::CountWithTag(std::string_view tag, bool includeInactive) {
    int count = 0;
    VisitAllObjects([&](GameObject& object) {
        if ((includeInactive || object.m_activeInHierarchy) && object.m_tag == tag) ++count;
        return true;
    });
    return count;
}

}  // namespace engine

namespace engine {

Component* GameObject::AddComponent(const TypeInfo& type) {
    // A Transform is refused because the object gets its own at creation and m_transform points at
    // that one.
    if (!type.create || type.isTransform) {
        Log::Error(
            "Can't add a {} to '{}': the type {}", type.name, m_name,
            type.isTransform ? "is a Transform" : "has no factory (abstract or not default-constructible)");
        return nullptr;
    }
    std::unique_ptr<Component> component = type.create();
    Component* raw = component.get();
    AttachComponent(std::move(component), type.stayHooks);
    return raw;
}

void GameObject::SendMessage(std::string_view methodName) const {
    // Receivers first, then the calls: a receiver may add or remove components. An object
    // rarely has more than a few receivers, and those stay off the heap, so that clip events
    // and clicks allocate nothing.
    using Receiver = std::pair<Handle<Component>, const MethodInfo*>;
    // With six receivers, the first four fill the array and the other two go to the vector;
    // delivering the array first keeps component order.
    constexpr size_t kInlineReceivers = 4;
    std::array<Receiver, kInlineReceivers> inlineReceivers;
    std::vector<Receiver> moreReceivers;
    size_t count = 0;
    for (const auto& component : m_components) {
        // Components without a type entry or a callable method of that name are passed over
        // silently; the warning comes only when no component qualifies.
        const TypeInfo* type = TypeRegistry::Of(*component);
        const MethodInfo* method = type ? type->FindMethod(methodName) : nullptr;
        if (method == nullptr || !method->call) continue;
        if (count < kInlineReceivers) {
            inlineReceivers[count] = Receiver(component.get(), method);
        } else {
            moreReceivers.emplace_back(component.get(), method);
        }
        ++count;
    }
    if (count == 0) {
        Log::Warning("SendMessage {} has no receiver on '{}'", methodName, m_name);
        return;
    }
    auto deliver = [&](const Receiver& receiver) {
        // The handle reads as null if an earlier receiver destroyed this component, which is then
        // skipped. A component added during the calls is not in the list and gets nothing.
        if (Component* component = receiver.first.Get()) {
            detail::World::Current().Guard(*component, methodName,
                                           [&] { receiver.second->call(*component); });
        }
    };
    // `count` can exceed the array size, and when it is smaller the bound keeps the unfilled
    // entries, whose method pointer is null, from being called.
    for (size_t i = 0; i < std::min(count, kInlineReceivers); ++i) deliver(inlineReceivers[i]);
    for (const Receiver& receiver : moreReceivers) deliver(receiver);
}

}  // namespace engine

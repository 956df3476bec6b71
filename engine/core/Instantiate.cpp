// Object::Instantiate: clones a tree of objects through the type registry. The copy is
// built whole inside a wake batch (objects, then fields, so that references into the
// tree can be remapped to the clones) and only then woken.
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WakeBatch.h"

namespace engine {

namespace {

struct ClonedPair {
    const Component* original;
    Component* clone;
};

// Works in two passes that must run in this order: Clone builds the objects and records each
// original with its copy, then CopyFields fills the copies. If a component on A refers to A's
// child B, the copy of B does not exist yet while A is being cloned, so the reference can be
// remapped only after the first pass.
class TreeCloner {
public:
    GameObject* Clone(const GameObject& original, std::string name) {
        const Transform& originalTransform = *original.GetTransform();
        std::unique_ptr<Transform> transform;
        const TypeInfo* transformType = TypeRegistry::Of(originalTransform);
        // The typeid test accepts the factory only if the entry describes the exact class, so that
        // an entry for a base class can't yield a copy of the wrong type. The Transform is made
        // here and handed over at creation because AddComponent refuses Transforms.
        if (transformType != nullptr && transformType->create &&
            transformType->type == typeid(originalTransform)) {
            transform.reset(static_cast<Transform*>(transformType->create().release()));
        } else {
            Log::Warning(
                "Instantiate: the transform type {} of '{}' is not registered; a plain Transform is used",
                originalTransform.GetTypeName(), original.GetName());
            transform = std::make_unique<Transform>();
        }
        GameObject* clone = GameObject::CreateWithTransform(std::move(name), std::move(transform));
        clone->SetTag(original.GetTag());
        clone->SetLayer(original.GetLayer());
        // Copies the object's own flag, not its state in the hierarchy, which depends on the
        // parents. The hidden mark is not copied.
        clone->SetActive(original.IsActiveSelf());
        Transform* cloneTransform = clone->GetTransform();
        cloneTransform->SetLocalPosition(originalTransform.GetLocalPosition());
        cloneTransform->SetLocalRotation(originalTransform.GetLocalRotation());
        cloneTransform->SetLocalScale(originalTransform.GetLocalScale());
        m_context.Add(&original, clone);
        m_context.Add(&originalTransform, cloneTransform);
        m_pairs.push_back({&originalTransform, cloneTransform});

        for (size_t i = 0; i < original.GetComponentCount(); ++i) {
            const Component* component = original.GetComponentAt(i);
            // The Transform is in the component list as well, and it was already created and
            // paired above.
            if (component == &originalTransform) continue;
            const TypeInfo* type = TypeRegistry::Of(*component);
            if (type == nullptr || !type->create || type->type != typeid(*component)) {
                Log::Warning("Instantiate: component {} of '{}' has no registered factory; not cloned",
                             component->GetTypeName(), original.GetName());
                continue;
            }
            Component* copy = clone->AddComponent(*type);
            if (copy == nullptr) continue;
            if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) {
                static_cast<Behaviour*>(copy)->SetEnabled(behaviour->IsEnabled());
            }
            m_context.Add(component, copy);
            m_pairs.push_back({component, copy});
        }
        for (int i = 0; i < originalTransform.GetChildCount(); ++i) {
            const GameObject& child = *originalTransform.GetChild(i)->GetGameObject();
            // Children keep their names; only the top object gets the suffix, so "Door" becomes
            // "Door(Clone)" while its child "Knob" stays "Knob".
            GameObject* childClone = Clone(child, child.GetName());
            childClone->GetTransform()->SetParent(cloneTransform, false);
        }
        return clone;
    }

    void CopyFields() {
        // Pairs run parents before children, and a Transform before the other components of its
        // object. The hook follows directly on its own component's fields, so it can't count on
        // the fields of later pairs being filled yet.
        for (const ClonedPair& pair : m_pairs) {
            TypeRegistry::CopyFields(*pair.clone, *pair.original, m_context);
            CallOnCloned(*pair.clone, *pair.original);
        }
    }

private:
    // Defined further down, since CloneHookAccess must be complete first. That class stays outside
    // the unnamed namespace because a friend declaration in another file could not name it there.
    void CallOnCloned(Component& clone, const Component& original);

    CloneContext m_context;
    std::vector<ClonedPair> m_pairs;
};

}  // namespace

// Reaches the protected clone hook on the engine's behalf.
class CloneHookAccess {
public:
    static void Call(Component& clone, const Component& original, const CloneContext& context) {
        clone.OnCloned(original, context);
    }
};

namespace {
void TreeCloner::CallOnCloned(Component& clone, const Component& original) {
    CloneHookAccess::Call(clone, original, m_context);
}
}  // namespace

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr) {
        Log::Error("Instantiate: the object to clone is null");
        return nullptr;
    }
    const Transform& originalTransform = *original->GetTransform();
    GameObject* clone = nullptr;
    {
        // The inner scope ends the batch before the return, so the clone is already placed and
        // parented when it wakes.
        WakeBatch batch;
        TreeCloner cloner;
        clone = cloner.Clone(*original, original->GetName() + "(Clone)");
        cloner.CopyFields();
        Transform* transform = clone->GetTransform();
        // The parent is set only after the walk over the original is done, so a parent inside the
        // original tree does not add the clone to what is being cloned.
        if (parent != nullptr) {
            transform->SetParent(parent, false);
        } else {
            // Clone copied local values, which are relative to the original's parent. An original
            // at local x 2 under an unrotated, unscaled parent at x 10 stands at 12, and without
            // this step the copy, being a root, would land at 2.
            transform->SetPositionAndRotation(originalTransform.GetPosition(),
                                              originalTransform.GetRotation());
        }
    }
    return clone;
}

}  // namespace engine

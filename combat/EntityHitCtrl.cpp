/*
 * Drives an entity's physics shapes. Init picks up the box, sphere and capsule found on the entity
 * and stores their sizes as the base, so it has to run before any scaling or child creation.
 * Scaling starts again from that base each time, while child objects made from the first shape are
 * kept by name in one map per shape. Contacts passed in are forwarded to whichever callbacks are
 * set.
 */
#include "combat/EntityHitCtrl.h"

#include "combat/EntityBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

// A template because the three child maps differ in collider type; the handle test skips entries
// whose collider is gone.
template <class Map>
void EnableAll(const Map& colliders, bool enable) {
    for (const auto& [name, collider] : colliders)
        if (collider) collider->SetEnabled(enable);
}

template <class Map>
void ScaleObjects(const Map& colliders, float scale) {
    // Scales the child's transform instead of its collider's size, so the size copied at creation
    // stays intact and repeated calls do not compound.
    for (const auto& [name, collider] : colliders)
        if (collider) collider->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
}

template <class Map>
void DestroyObjects(Map& colliders) {
    // Destroys the whole child object, not just its collider; the map is cleared afterwards so no
    // entry outlives its object.
    for (const auto& [name, collider] : colliders)
        if (collider) Object::Destroy(collider->GetGameObject());
    colliders.clear();
}

}  // namespace

void EntityHitCtrl::Init(EntityBase* entity) {
    m_Entity = entity;
    // With no entity there is nothing to read shapes from; the handles and base sizes keep what
    // they held.
    if (entity == nullptr) return;
    m_BoxCollider = entity->GetComponent<BoxCollider>();
    m_SphereCollider = entity->GetComponent<SphereCollider>();
    m_CapsuleCollider = entity->GetComponent<CapsuleCollider>();
    // Base sizes are read once here. Taking them again after a scale would make the scaled size
    // the new base.
    if (m_BoxCollider) box_scale = m_BoxCollider->size;
    if (m_SphereCollider) sphere_scale = m_SphereCollider->radius;
    if (m_CapsuleCollider) capsule_scale = m_CapsuleCollider->radius;
}

void EntityHitCtrl::SetCollider(bool enable) {
    // Remembered even when the entity has no collider, since GetColliderEnable answers from this
    // flag and not from the shapes.
    bEnable = enable;
    if (m_BoxCollider) m_BoxCollider->SetEnabled(enable);
    if (m_SphereCollider) m_SphereCollider->SetEnabled(enable);
    if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(enable);
    EnableAll(m_ChildsBoxCollider, enable);
    EnableAll(m_ChildsSphereCollider, enable);
    EnableAll(m_ChildsCapsuleCollider, enable);
}

void EntityHitCtrl::ApplyScale(float factor) {
    if (m_BoxCollider) m_BoxCollider->size = box_scale * factor;
    if (m_SphereCollider) m_SphereCollider->radius = sphere_scale * factor;
    // The capsule's radius follows the factor; its height does not, so GetColliderHeight is
    // unaffected by scaling.
    if (m_CapsuleCollider) m_CapsuleCollider->radius = capsule_scale * factor;
}

void EntityHitCtrl::SetBodyScale(float scale) {
    // Scales pile up and are never taken out here: 2 and then 1.5 give a factor of 3, and pushing
    // 0.5 afterwards brings it to 1.5. Undo a scale by pushing its inverse.
    scales.push_back(scale);
    float factor = 1.0f;
    for (const float s : scales) factor *= s;
    ApplyScale(factor);
}

// Sets an absolute scale on own shapes and children without recording it in the list, so the next
// SetBodyScale resizes the own shapes from the list's product alone.
void EntityHitCtrl::SetCollidersScale(float scale) {
    ApplyScale(scale);
    ScaleObjects(m_ChildsBoxCollider, scale);
    ScaleObjects(m_ChildsSphereCollider, scale);
    ScaleObjects(m_ChildsCapsuleCollider, scale);
}

// Counted, so several users can ask for trigger mode at once: after two calls with true and one
// with false the count is 1 and the shapes remain triggers. Child colliders are not touched.
void EntityHitCtrl::SetTrigger(bool on) {
    triggerCount += on ? 1 : -1;
    const bool trigger = triggerCount > 0;
    if (m_BoxCollider) m_BoxCollider->isTrigger = trigger;
    if (m_SphereCollider) m_SphereCollider->isTrigger = trigger;
    if (m_CapsuleCollider) m_CapsuleCollider->isTrigger = trigger;
}

// The own shapes are set together by SetTrigger, so the first one present answers for all; without
// any, the answer is true.
bool EntityHitCtrl::GetTrigger() const {
    if (m_BoxCollider) return m_BoxCollider->isTrigger;
    if (m_CapsuleCollider) return m_CapsuleCollider->isTrigger;
    if (m_SphereCollider) return m_SphereCollider->isTrigger;
    return true;
}

bool EntityHitCtrl::GetColliderTrigger() const {
    return m_CapsuleCollider ? m_CapsuleCollider->isTrigger : false;
}

void EntityHitCtrl::CreateCollider(const std::string& name, int layer) {
    // At least one own shape must exist, which is what lets the last branch below use the capsule
    // untested.
    if (!m_Entity || (!m_BoxCollider && !m_SphereCollider && !m_CapsuleCollider)) return;
    GameObject* object = GameObject::Create(name);
    Transform* transform = object->GetTransform();
    transform->SetParent(m_Entity->GetTransform(), false);
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalRotation(Quaternion::Identity());
    // The local transform is reset so the child sits exactly on the entity.
    transform->SetLocalScale(Vector3::One());
    object->SetLayer(layer);
    if (m_BoxCollider) {
        auto* copy = object->AddComponent<BoxCollider>();
        // The centre's height is dropped to 0, so the copy lies around the entity's origin level;
        // x and z are kept.
        copy->center = Vector3(m_BoxCollider->center.x, 0.0f, m_BoxCollider->center.z);
        // Takes the size as it is now, including any scale already applied, not the base size.
        copy->size = m_BoxCollider->size;
        m_ChildsBoxCollider[name] = copy;
    } else if (m_SphereCollider) {
        auto* copy = object->AddComponent<SphereCollider>();
        copy->center = Vector3(m_SphereCollider->center.x, 0.0f, m_SphereCollider->center.z);
        copy->radius = m_SphereCollider->radius;
        m_ChildsSphereCollider[name] = copy;
    } else {
        auto* copy = object->AddComponent<CapsuleCollider>();
        copy->center = Vector3(m_CapsuleCollider->center.x, 0.0f, m_CapsuleCollider->center.z);
        copy->radius = m_CapsuleCollider->radius;
        copy->height = m_CapsuleCollider->height;
        copy->direction = m_CapsuleCollider->direction;
        m_ChildsCapsuleCollider[name] = copy;
    }
}

void EntityHitCtrl::RemoveColliders() {
    DestroyObjects(m_ChildsBoxCollider);
    DestroyObjects(m_ChildsSphereCollider);
    DestroyObjects(m_ChildsCapsuleCollider);
}

// Flying switches the named child off so it no longer blocks, and landing switches it on again.
// Lookups use find, because indexing the map would insert an empty entry for an unknown name.
void EntityHitCtrl::SetFlyOne(const std::string& name, bool fly) {
    if (const auto box = m_ChildsBoxCollider.find(name); box != m_ChildsBoxCollider.end() && box->second)
        box->second->SetEnabled(!fly);
    if (const auto sphere = m_ChildsSphereCollider.find(name);
        sphere != m_ChildsSphereCollider.end() && sphere->second)
        sphere->second->SetEnabled(!fly);
    if (const auto capsule = m_ChildsCapsuleCollider.find(name);
        capsule != m_ChildsCapsuleCollider.end() && capsule->second)
        capsule->second->SetEnabled(!fly);
}

float EntityHitCtrl::GetColliderHeight() const {
    return m_CapsuleCollider ? m_CapsuleCollider->height : 0.0f;
}

float EntityHitCtrl::GetCollidersSize() const {
    // Reports the capsule's current, scaled radius; an entity with only a box or sphere gets 0.
    return m_CapsuleCollider ? m_CapsuleCollider->radius : 0.0f;
}

void EntityHitCtrl::TriggerEnter(Collider& other) {
    // Calling an empty std::function throws, so a contact nobody listens to is dropped.
    if (Event_TriggerEnter) Event_TriggerEnter(other);
}

void EntityHitCtrl::TriggerExit(Collider& other) {
    if (Event_TriggerExit) Event_TriggerExit(other);
}

void EntityHitCtrl::CollisionEnter(Collider& other) {
    if (Event_CollisionEnter) Event_CollisionEnter(other);
}

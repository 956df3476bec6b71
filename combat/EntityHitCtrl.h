// An entity's colliders: its own box, sphere and capsule, the child colliders made from
// them, their scale, enabling and trigger flags, and callbacks for the contacts they report.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

class EntityBase;

class EntityHitCtrl {
public:
    engine::Handle<EntityBase> m_Entity;
    engine::Handle<engine::BoxCollider> m_BoxCollider;
    engine::Handle<engine::SphereCollider> m_SphereCollider;
    engine::Handle<engine::CapsuleCollider> m_CapsuleCollider;
    bool bEnable = true;
    engine::Vector3 box_scale;  // the base sizes
    float sphere_scale = 0.0f;
    float capsule_scale = 0.0f;
    std::vector<float> scales;
    std::map<std::string, engine::Handle<engine::BoxCollider>> m_ChildsBoxCollider;
    std::map<std::string, engine::Handle<engine::SphereCollider>> m_ChildsSphereCollider;
    std::map<std::string, engine::Handle<engine::CapsuleCollider>> m_ChildsCapsuleCollider;
    std::string Entity2MapOutWall;
    std::string Entity2Stone;
    std::string Entity2Water;
    std::function<void(engine::Collider&)> Event_TriggerEnter;
    std::function<void(engine::Collider&)> Event_TriggerExit;
    std::function<void(engine::Collider&)> Event_CollisionEnter;  // the other collider of a contact
    int32_t triggerCount = 0;

    void Init(EntityBase* entity);
    void InitCollider() {}
    void SetCollider(bool enable);
    // Multiplies the sizes by every scale given so far.
    void SetBodyScale(float scale);
    void SetCollidersScale(float scale);
    void SetTrigger(bool on);
    [[nodiscard]] bool GetTrigger() const;
    [[nodiscard]] bool GetColliderTrigger() const;
    [[nodiscard]] bool GetColliderEnable() const { return bEnable; }
    // A child object `name` on `layer` with a copy of the first own collider.
    void CreateCollider(const std::string& name, int layer);
    void RemoveColliders();
    void SetFlyOne(const std::string& name, bool fly);
    [[nodiscard]] float GetColliderHeight() const;
    [[nodiscard]] float GetCollidersSize() const;

    void TriggerEnter(engine::Collider& other);
    void TriggerExit(engine::Collider& other);
    void CollisionEnter(engine::Collider& other);

private:
    void ApplyScale(float factor);
};

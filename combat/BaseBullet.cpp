/*
 * Flies a bullet in a straight line until its time runs out or a wall stops it. Launch places it
 * and turns range and speed into a flight time, Update spends that time, and Terminus gives the
 * object to PoolManager. _isAction links them: Update and Terminus do nothing while it is false,
 * so one flight ends once. The source, direction, speed and range must be set before Action.
 */
#include "combat/BaseBullet.h"

#include "combat/BulletFacory.h"
#include "combat/ObstacleBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/DebugToggle.h"
#include "framework/EffectPool.h"
#include "framework/PoolManager.h"
#include "framework/TagConfig.h"

using namespace engine;

Vector3 BaseBullet::SafeNormalise(Vector3 v) {
    const float length = v.Magnitude();
    // Avoids dividing by zero; a bullet with no direction stays at its source until its time is
    // up.
    if (length <= 0.00001f) return Vector3{0.0f, 0.0f, 0.0f};
    return Vector3{v.x / length, v.y / length, v.z / length};
}

void BaseBullet::Launch() {
    _isAction = true;
    if (!GetGameObject()->IsActiveInHierarchy()) GetGameObject()->SetActive(true);
    Transform* self = GetTransform();
    self->SetPosition(srcPosition);
    const Vector3 end = srcPosition + SafeNormalise(direction) * range;
    // With no direction or no range there is no point to face, so the rotation is left as it was.
    if ((end - srcPosition).SqrMagnitude() > 0.0f) self->LookAt(end);
    // A range of 30 at speed 25 gives 1.2 seconds of flight.
    _flyTime = speed > 0.0f ? range / speed : 0.0f;
    // Terminus does not clear this flag, so a reused bullet skips the walk over its children.
    if (!_isCloseParticle && !DebugToggle::IsButtleParticle) {
        _isCloseParticle = true;
        CloseParticle(self);
    }
}

void BaseBullet::Action() {
    Launch();
    // Without speed it would hang in place for ever.
    if (speed <= 0.0f) Dispose();
}

void BaseBullet::CloseParticle(Transform* parent) {
    if (parent == nullptr) return;
    for (int i = 0; i < parent->GetChildCount(); ++i) {
        Transform* child = parent->GetChild(i);
        GameObject* object = child->GetGameObject();
        if (object->GetComponent<ParticleSystem>() != nullptr && object->IsActiveInHierarchy())
            object->SetActive(false);
        CloseParticle(child);
    }
}

void BaseBullet::Update() {
    if (!_isAction) return;
    const float delta = Time::DeltaTime();
    _flyTime -= delta;
    Transform* self = GetTransform();
    // The last step is not shortened, so the bullet may pass its range by up to one frame of
    // travel.
    self->SetPosition(self->GetPosition() + SafeNormalise(direction) * (delta * speed));
    if (_flyTime <= 0.0f) Dispose();
}

void BaseBullet::Terminus() {
    if (!_isAction) return;
    // Lowered before the clean-up, so a Dispose reached again during it returns at the check
    // above.
    _isAction = false;
    Tweens::Kill(GetTransform(), false);
    GameObject* self = GetGameObject();
    if (self->IsActiveInHierarchy()) self->SetActive(false);
    BulletFacory::Instance().Forget(this);
    PoolManager::Instance()->AddPool(self);
    if (BulletCfgID == kExplodingWeapon)
        EffectPool<Transform>::Instance().DoSpawn(kExplosionEffect, GetTransform()->GetPosition(),
                                                  kEffectLife);
}

void BaseBullet::OnTriggerEnter(Collider& other) {
    GameObject* touched = other.GetGameObject();
    if (touched->CompareTag(TagConfig::TAG_Wall)) {
        Dispose();
        // The wall takes its damage after the bullet is gone.
        if (auto* obstacle = touched->GetComponent<ObstacleBase>()) obstacle->ApplyDamage(harm);
    } else if (touched->CompareTag(TagConfig::TAG_Tree)) {
        // A tree only shows the effect; the bullet flies on.
        EffectPool<Transform>::Instance().DoSpawn(kTreeEffect, GetTransform()->GetPosition(), kEffectLife);
    }
}

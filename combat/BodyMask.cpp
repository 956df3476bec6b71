/*
 * Mount point lookups, scaling and head-top bookkeeping for an entity's model. Mounts may be
 * unset, so the lookups test each handle and either fall back to another node or return null.
 */
#include "combat/BodyMask.h"

#include <algorithm>

using namespace engine;

void BodyMask::Awake() {
    if (AnimatorBodyObj) ani = AnimatorBodyObj->GetComponent<Animation>();
    // Under the mask, so it goes with the entity rather than staying behind at the root.
    GameObject* zero = GameObject::Create(kZeroName);
    zero->GetTransform()->SetParent(GetTransform(), false);
    ZeroMask = zero;
}

void BodyMask::OnEnable() {
    if (ani) ani->SetEnabled(true);
}

void BodyMask::OnDisable() {
    if (ani) ani->SetEnabled(false);
}

Transform* BodyMask::DeadNode() {
    return BodyCenter ? BodyCenter.Get() : GetTransform();
}

void BodyMask::SetLocalPosition(float x, float z) {
    GetTransform()->SetLocalPosition(Vector3(x, 0.0f, z));
}

// The sign is tested before the cast, so -1 cannot turn into a huge size_t. With two entries,
// index 2 goes on to the fallbacks, as does an entry whose object is gone.
Transform* BodyMask::GetBullet(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < BulletList.size() &&
        BulletList[static_cast<size_t>(index)])
        return BulletList[static_cast<size_t>(index)]->GetTransform();
    if (LeftBullet) return LeftBullet->GetTransform();
    if (EffectMask) return EffectMask->GetTransform();
    return nullptr;
}

// Sets an absolute scale, so two calls with 2 still give 2. All three axes get the same value,
// which is why GetBodyScale can read x alone.
void BodyMask::SetBodyScale(float v) {
    if (!Body) return;
    const Vector3 scale(v, v, v);
    if (HPMask && HPMask->GetTransform()->GetParent() != nullptr)
        HPMask->GetTransform()->GetParent()->SetLocalScale(scale);
    GetTransform()->SetLocalScale(scale);
}

float BodyMask::GetBodyScale() const {
    return GetTransform()->GetLocalScale().x;
}

Transform* BodyMask::GetWeaponNode(int32_t index) const {
    const auto found = mWeaponPosList.find(index);
    return found != mWeaponPosList.end() ? found->second.Get() : nullptr;
}

// The first object under an id wins; a second one is ignored until RemoveHeadTop frees the id.
void BodyMask::AddHeadTop(int32_t id, GameObject* o) {
    if (o == nullptr || mHeadTopList.contains(id)) return;
    mHeadTopList[id] = o;
    mHeadIDs.push_back(id);
    Transform* transform = o->GetTransform();
    transform->SetParent(HeadTopEffect ? HeadTopEffect->GetTransform() : nullptr);
    // Reset after the reparenting, because both values are relative to the new parent.
    transform->SetLocalRotation(Quaternion::Identity());
    transform->SetLocalScale(Vector3::One());
}

// Only the records go; the object is neither destroyed nor detached here.
void BodyMask::RemoveHeadTop(int32_t id) {
    if (mHeadTopList.erase(id) == 0) return;
    std::erase(mHeadIDs, id);
}

Vector3 BodyMask::GetHeadPosition(int32_t id) const {
    const auto found = mHeadTopList.find(id);
    if (found != mHeadTopList.end() && found->second) return found->second->GetTransform()->GetPosition();
    return GetTransform()->GetPosition();
}

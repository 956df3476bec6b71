// The component on an entity's model: the named mount points of its body (weapons,
// bullets, effects, head, hit-point bar), its scale, visibility and the effects shown
// over its head.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/PauseObject.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

// Keeps an entity model's mount points as handles that may be empty. Awake takes the animation
// from AnimatorBodyObj and makes the Zero child, and enabling or disabling the component switches
// that animation too. DeadNode and GetHeadPosition fall back to the mask's own transform, while
// GetBullet and GetWeaponNode can return null. The hit colour hooks are empty here and left to
// subclasses.
class BodyMask : public PauseObject {
public:
    static constexpr const char* kZeroName = "Zero";

    struct BodyElementData {
        engine::Color color;
        int32_t count = 0;
    };

    engine::Handle<engine::GameObject> LeftWeapon, RightWeapon, LeftBullet, Body, EffectMask, HPMask,
        FootMask, HeadMask, RotateMask, BulletHitMask, HeadTopEffect, SpecialHitMask;
    // Indexed by GetBullet; a short list or an empty entry is allowed.
    std::vector<engine::Handle<engine::GameObject>> BulletList;
    std::vector<engine::Handle<engine::Renderer>> Body_Extra;
    engine::Handle<engine::GameObject> ZeroMask;  // made at wake-up, a child of the mask
    engine::Handle<engine::GameObject> AnimatorBodyObj;
    std::map<int32_t, engine::Handle<engine::Transform>> mWeaponPosList;
    engine::Handle<engine::Animation> ani;
    bool bOffset = false;
    bool bFlyStone = false;
    float m_fAddScale = 0.0f;
    // Optional; DeadNode uses the mask's own transform without it.
    engine::Handle<engine::Transform> BodyCenter;
    // Holds what SetIsVislble was last told. GetIsInCamera returns this flag and tests no camera
    // itself.
    bool bVisible = false;
    bool bHittedColor = false;
    float mHittedTime = 0.0f;
    bool bTargetColor = false;
    // Holds the same ids as mHeadIDs, which keeps them in the order they were added. Change both
    // through AddHeadTop and RemoveHeadTop, or they drift apart.
    std::map<int32_t, engine::Handle<engine::GameObject>> mHeadTopList;
    std::vector<int32_t> mHeadIDs;

    // A subclass that overrides OnHittedColor is called through here; overriding UpdateProcess as
    // well cuts that off unless it calls the base.
    void UpdateProcess() override { OnHittedColor(); }
    virtual void AwakeInit() {}
    virtual void OnHittedColorBefore() {}
    virtual void OnHittedColor() {}

    [[nodiscard]] engine::Transform* DeadNode();
    void SetLocalPosition(float x, float z);
    // Bullet index's mount, else the left bullet mount, else the effect mask; null without any.
    [[nodiscard]] engine::Transform* GetBullet(int index) const;
    void SetIsVislble(bool v) { bVisible = v; }
    [[nodiscard]] bool GetIsInCamera() const { return bVisible; }
    void SetFlyStone(bool v) { bFlyStone = v; }
    void SetBodyScale(float v);
    [[nodiscard]] float GetBodyScale() const;
    [[nodiscard]] engine::Transform* GetWeaponNode(int32_t index) const;
    void AddHeadTop(int32_t id, engine::GameObject* o);
    void RemoveHeadTop(int32_t id);
    [[nodiscard]] engine::Vector3 GetHeadPosition(int32_t id) const;
    void UpdateHeadTop() {}
    void CacheEffect() {}
    void CacheNode(engine::Transform*) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// ani and ZeroMask are not listed, since Awake fills them at run time.
ENGINE_COMPONENT(BodyMask, PauseObject, LeftWeapon, RightWeapon, LeftBullet, Body, EffectMask, HPMask,
                 FootMask, HeadMask, RotateMask, BulletHitMask, HeadTopEffect, SpecialHitMask, BulletList,
                 AnimatorBodyObj, bOffset, BodyCenter);

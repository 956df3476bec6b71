// An entity's hit feedback: the white flash curve, fitted to last HittedWhiteTime
// seconds, and the jelly and position animations replayed on each hit.
#pragma once

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class EntityBase;

// The flash and the animations are independent: the flash is a pure lookup by elapsed time that
// the caller tracks, while the animations keep their own replay state between updates. Init fits
// the curve, so a changed HittedWhiteTime needs InitHittedWhiteCurve again.
class HitEdit : public engine::Behaviour {
public:
    enum class EHittedScaleAnimation {
        eNone = 0,
        jelly_likebat = 1,
        jelly_likeflower = 2,
        jelly_likestone = 3,
        jelly_likeghost = 4,
        jelly_likestonesmall1 = 5,
        jelly_likestonesmall2 = 6,
    };
    enum class EHittedPositionAnimation { eNone = 0, pos_likestone = 1 };

    engine::Handle<EntityBase> m_Entity;
    // In seconds; both the fitting of the curve and the end test use it.
    float HittedWhiteTime = 0.3f;
    engine::AnimationCurve HittedWhiteCurve;
    // Multiplies the time at which the curve is read, not the strength that comes out; at 1 the
    // time is unchanged.
    float HittedWhiteMax = 1.0f;
    engine::Handle<engine::Animator> m_AnimatorJelly;
    // Here eNone switches the animation off. Any other value just allows it; the state actually
    // played is the one named in mHittedScaleAnimation, so keep the two in step.
    EHittedScaleAnimation HittedScaleAnimation = EHittedScaleAnimation::eNone;
    std::string mHittedScaleAnimation;
    engine::Handle<engine::Animator> m_AnimatorPosition;
    EHittedPositionAnimation HittedPositionAnimation = EHittedPositionAnimation::eNone;
    std::string mHittedPositionAnimation;
    // True while a replay waits for its updates; mPlayJellyFrame counts them and is meaningful
    // only then.
    bool bPlayJelly = false;
    int32_t mPlayJellyFrame = 0;
    bool bPlayPosition = false;
    int32_t mPlayPositionFrame = 0;

    void Init(EntityBase* entity);
    // Stretches or squeezes the curve's key times so its last key lands on HittedWhiteTime.
    // A curve without keys, or whose last key is at time 0, is left as it is.
    void InitHittedWhiteCurve();
    [[nodiscard]] float GetHittedWhiteByTime(float t) const;
    // Already true at exactly HittedWhiteTime.
    [[nodiscard]] bool IsHittedWhiteEnd(float t) const { return t >= HittedWhiteTime; }
    void HittedAnimationCallBack();
    void HittedPosAni();
    void OnUpdate(float delta);
    void DeInit();
    void InitHittedAnimation() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Pairs each enumerator with its text; a new enumerator needs an entry here too.
template <>
struct engine::EnumNames<HitEdit::EHittedScaleAnimation> {
    using E = HitEdit::EHittedScaleAnimation;
    static constexpr std::pair<std::string_view, E> values[] = {
        {"eNone", E::eNone},
        {"jelly_likebat", E::jelly_likebat},
        {"jelly_likeflower", E::jelly_likeflower},
        {"jelly_likestone", E::jelly_likestone},
        {"jelly_likeghost", E::jelly_likeghost},
        {"jelly_likestonesmall1", E::jelly_likestonesmall1},
        {"jelly_likestonesmall2", E::jelly_likestonesmall2}};
};

template <>
struct engine::EnumNames<HitEdit::EHittedPositionAnimation> {
    using E = HitEdit::EHittedPositionAnimation;
    static constexpr std::pair<std::string_view, E> values[] = {{"eNone", E::eNone},
                                                                {"pos_likestone", E::pos_likestone}};
};

// Lists the configurable fields. The entity handle and the replay flags and counters are left out,
// being set at run time.
ENGINE_COMPONENT(HitEdit, engine::Behaviour, HittedWhiteTime, HittedWhiteCurve, HittedWhiteMax,
                 m_AnimatorJelly, HittedScaleAnimation, mHittedScaleAnimation, m_AnimatorPosition,
                 HittedPositionAnimation, mHittedPositionAnimation);

/*
 * Plays an entity's reaction to a hit: a flash strength read from a time curve, and two animators
 * restarted on demand. A hit call either plays the state at once or, if it is already current,
 * only marks a replay that OnUpdate then carries out over the following calls. OnUpdate must
 * therefore keep running for repeated hits to show.
 */
#include "combat/HitEdit.h"

#include <vector>

#include "combat/EntityBase.h"

#include "engine/core/Object.h"

using namespace engine;

namespace {

// Restarts the animation over two steps when it already plays, else plays it.
void Replay(Animator* animator, const std::string& state, bool& playing, int32_t& frame) {
    if (animator == nullptr) return;
    if (animator->GetCurrentStateInfo().IsName(state)) {
        playing = true;
        frame = 0;
    } else {
        animator->Play(state);
    }
}

// After Replay sets the counter to 0, the first update plays "Normal", the second just waits, and
// the third plays the state and ends the replay.
void StepReplay(Animator* animator, const std::string& state, bool& playing, int32_t& frame) {
    if (!playing) return;
    if (animator != nullptr) {
        if (frame == 0) animator->Play("Normal");
        if (frame == 2) {
            animator->Play(state);
            playing = false;
        }
    }
    ++frame;
}

}  // namespace

void HitEdit::Init(EntityBase* entity) {
    m_Entity = entity;
    InitHittedWhiteCurve();
}

void HitEdit::InitHittedWhiteCurve() {
    const std::vector<Keyframe>& keys = HittedWhiteCurve.Keys();
    if (keys.empty() || keys.back().time == 0.0f) return;
    // With a last key at 1.0 and a time of 0.3 the factor is 0.3, so a key at 0.5 moves to 0.15.
    const float factor = HittedWhiteTime / keys.back().time;
    if (factor == 1.0f) return;
    // Rebuilt whole, so no key passes another on the way.
    std::vector<Keyframe> scaled = keys;
    for (Keyframe& key : scaled) key.time *= factor;
    AnimationCurve fitted(std::move(scaled));
    // The new curve is built from keys alone, so the wrap modes have to be carried over.
    fitted.preWrapMode = HittedWhiteCurve.preWrapMode;
    fitted.postWrapMode = HittedWhiteCurve.postWrapMode;
    HittedWhiteCurve = std::move(fitted);
}

float HitEdit::GetHittedWhiteByTime(float t) const {
    // Full strength before the start and none after the end; at exactly HittedWhiteTime the curve
    // still decides.
    if (t < 0.0f) return 1.0f;
    if (t > HittedWhiteTime) return 0.0f;
    return HittedWhiteCurve.Evaluate(t * HittedWhiteMax);
}

void HitEdit::HittedAnimationCallBack() {
    if (!m_AnimatorJelly || HittedScaleAnimation == EHittedScaleAnimation::eNone) return;
    Replay(m_AnimatorJelly.Get(), mHittedScaleAnimation, bPlayJelly, mPlayJellyFrame);
}

void HitEdit::HittedPosAni() {
    if (!m_AnimatorPosition || HittedPositionAnimation == EHittedPositionAnimation::eNone) return;
    Replay(m_AnimatorPosition.Get(), mHittedPositionAnimation, bPlayPosition, mPlayPositionFrame);
}

void HitEdit::OnUpdate(float) {
    StepReplay(m_AnimatorJelly.Get(), mHittedScaleAnimation, bPlayJelly, mPlayJellyFrame);
    StepReplay(m_AnimatorPosition.Get(), mHittedPositionAnimation, bPlayPosition, mPlayPositionFrame);
}

void HitEdit::OnEnable() {
    if (m_AnimatorJelly) m_AnimatorJelly->SetEnabled(true);
    if (m_AnimatorPosition) m_AnimatorPosition->SetEnabled(true);
}

void HitEdit::OnDisable() {
    if (m_AnimatorJelly) m_AnimatorJelly->SetEnabled(false);
    if (m_AnimatorPosition) m_AnimatorPosition->SetEnabled(false);
}

void HitEdit::DeInit() {
    if (m_AnimatorJelly) Object::Destroy(m_AnimatorJelly.Get());
    if (m_AnimatorPosition) Object::Destroy(m_AnimatorPosition.Get());
    // Clearing the handles makes later calls skip the animators.
    m_AnimatorJelly = nullptr;
    m_AnimatorPosition = nullptr;
}

/*
 * Turns direction codes and state numbers into parameters and clips on one Animator, which Awake
 * finds on the avatar's own object. The methods that drive it fetch it through the handle at every
 * call and do nothing while it is null. AttackDirection gets its clip name from AttackClip.
 */
#include "combat/PlayerAvatar.h"

#include "engine/core/GameObject.h"

using namespace engine;

void PlayerAvatar::Awake() {
    animator = GetGameObject()->GetComponent<Animator>();
}

std::string_view PlayerAvatar::AttackClip(int32_t mDirection, bool mDouble) {
    switch (mDirection) {
        case 1:
            return mDouble ? "shuangqiang_run_fl_attack" : "shuangqiang_run_fR_attack";
        case 2:
            return "shuangqiang_run_l_attack";
        case 3:
            return mDouble ? "shuangqiang_run_bl_attack" : "shuangqiang_run_br_attack";
        case 4:
            return "shuangqiang_run_r_attack";
        default:
            return {};
    }
}

void PlayerAvatar::SetAngle(int32_t mAngle) {
    Animator* playing = animator.Get();
    if (playing == nullptr) return;
    // Writes only on a change, so a caller may pass the same sector every frame.
    if (playing->GetInteger(STR_ANGLE0) != mAngle) playing->SetInteger(STR_ANGLE0, mAngle);
}

void PlayerAvatar::AttackDirection(int32_t mDirection, bool mDouble) {
    const std::string_view clip = AttackClip(mDirection, mDouble);
    // An empty name, from a code outside 1 to 4, leaves the running clip alone.
    if (Animator* playing = animator.Get(); playing != nullptr && !clip.empty())
        playing->CrossFade(clip, kAttackFade);
}

void PlayerAvatar::SetDeath() {
    if (Animator* playing = animator.Get()) playing->Play(kDeathClip);
}

void PlayerAvatar::Idle() {
    if (Animator* playing = animator.Get()) playing->SetInteger("direction", 0);
}

void PlayerAvatar::SetState(int32_t state) {
    if (Animator* playing = animator.Get()) playing->SetInteger("state", state);
}

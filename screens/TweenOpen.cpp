/*
 * Replays a stored tween on each enable and lets a boxed flag stop or resume it.
 */
#include "screens/TweenOpen.h"

#include "screens/UITweener.h"

void TweenOpen::InitTween(UITweener* opening) {
    tween = opening;
    if (opening == nullptr) return;
    // Played here as well, because an OnEnable that ran before the tween was stored had nothing to
    // play.
    opening->ResetToBeginning();
    opening->Play(true);
}

void TweenOpen::e_PausePlayer(const std::any& value) {
    UITweener* opening = tween.Get();
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload is ignored.
    const bool* paused = std::any_cast<bool>(&value);
    if (opening == nullptr || paused == nullptr || !GetGameObject()->IsActiveInHierarchy()) return;
    if (*paused) {
        opening->SetEnabled(false);
    } else {
        opening->PlayForward();
    }
}

void TweenOpen::OnEnable() {
    if (UITweener* opening = tween.Get()) {
        opening->ResetToBeginning();
        opening->Play(true);
    }
}

/*
 * Keeps two delays for one tween and writes either into it on request; a null or vanished tween
 * makes the calls do nothing.
 */
#include "screens/TweenDelay.h"

#include <algorithm>

#include "screens/UITweener.h"

void TweenDelay::InitTween(UITweener* tween, float extraDelay) {
    myTween = tween;
    if (tween == nullptr) return;
    currDelay = tween->delay;
    // A delay of 0.2 with 0.3 extra gives 0.5; with -0.5 extra it stops at 0.
    changeDelay = std::max(tween->delay + extraDelay, 0.0f);
}

void TweenDelay::ChangeDelay() {
    if (UITweener* tween = myTween.Get()) tween->delay = changeDelay;
}

void TweenDelay::RecoveryDelay() {
    if (UITweener* tween = myTween.Get()) tween->delay = currDelay;
}

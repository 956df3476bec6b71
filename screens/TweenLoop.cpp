/*
 * Collects the object's tweens at wake-up and replays the marked ones from a coroutine that starts
 * whenever the object is enabled.
 */
#include "screens/TweenLoop.h"

#include "engine/core/GameObject.h"
#include "screens/UITweener.h"

void TweenLoop::Awake() {
    tweens.clear();
    mLoopTime = 0.0f;
    for (UITweener* tween : GetGameObject()->GetComponents<UITweener>()) {
        tweens.emplace_back(tween);
        // Marked delays of 0.5 and 0.8 give a period of 1.3 seconds; unmarked tweens are held but
        // add nothing.
        if (tween->isNewLoop) mLoopTime += tween->delay;
    }
}

void TweenLoop::OnEnable() {
    StartCoroutine(LoopRoutine());
}

engine::Coroutine TweenLoop::LoopRoutine() {
    while (GetGameObject()->IsActiveInHierarchy()) {
        // The wait comes first, so the first restart happens one full period after enabling.
        co_await engine::WaitForSeconds{mLoopTime};
        for (const engine::Handle<UITweener>& held : tweens) {
            UITweener* tween = held.Get();
            if (tween == nullptr || !tween->isNewLoop) continue;
            tween->ResetToBeginning();
            tween->Play(true);
        }
    }
}

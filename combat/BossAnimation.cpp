/*
 * Plays a boss's entrance as a coroutine over its list of steps. Awake finds the tweens and the
 * animator, records the starting local pose and subscribes to the two game events that hide the
 * boss and start the entrance. For each step BeginStep aims the tweens and schedules the delayed
 * parts, then PlaySteps waits out the duration. PlayEntrance restores the recorded pose and goes
 * through GameStartFunction again.
 */
#include "combat/BossAnimation.h"

#include <string>

#include "combat/CombatHooks.h"
#include "engine/core/DeferredCall.h"
#include "engine/core/Log.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"

using namespace engine;

void BossAnimation::Awake() {
    CombatHooks& hooks = CombatHooks::Current();
    tweenPos = hooks.FindEntranceTween(GetGameObject(), EntranceTween::Position);
    tweenRotate = hooks.FindEntranceTween(GetGameObject(), EntranceTween::Rotation);
    anim = GetComponent<Animator>();
    m_startPosition = GetTransform()->GetLocalPosition();
    m_startEuler = GetTransform()->GetLocalEulerAngles();
    EventManager& events = EventManager::Instance();
    events.AddListener(EventConfig::EVENT_GAME_INIT, {this, &BossAnimation::GameInitFunction});
    events.AddListener(EventConfig::EVENT_GAME_START, {this, &BossAnimation::GameStartFunction});
    m_listening = true;
}

void BossAnimation::OnDestroy() {
    // Without a finished Awake there is nothing to unsubscribe.
    if (!m_listening) return;
    EventManager& events = EventManager::Instance();
    events.RemoveListener(EventConfig::EVENT_GAME_INIT, {this, &BossAnimation::GameInitFunction});
    events.RemoveListener(EventConfig::EVENT_GAME_START, {this, &BossAnimation::GameStartFunction});
    m_listening = false;
}

void BossAnimation::GameInitFunction(const std::any& data) {
    (void)data;
    GetGameObject()->SetActive(false);
}

void BossAnimation::GameStartFunction(const std::any& data) {
    (void)data;
    GetGameObject()->SetActive(true);
    // Activating the object is not enough if a parent is inactive or this component is disabled;
    // no entrance starts then.
    if (!IsActiveAndEnabled()) return;
    m_step = -1;
    StartCoroutine(PlaySteps());
}

void BossAnimation::PlayEntrance() {
    // The old run must stop first, or two coroutines would drive the same tweens and m_step.
    StopAllCoroutines();
    GetTransform()->SetLocalPosition(m_startPosition);
    GetTransform()->SetLocalEulerAngles(m_startEuler);
    if (Transform* parent = GetTransform()->GetParent()) {
        for (size_t i = 0; i < bossBehavior.size(); ++i) {
            // Found by name for every index, because the effect field remembers only the last step
            // begun.
            Transform* shown = parent->Find(std::string(kEffectPrefix) + std::to_string(i));
            if (shown != nullptr) shown->GetGameObject()->SetActive(false);
        }
    }
    GameStartFunction({});
}

bool BossAnimation::BeginStep(size_t index, const BossBehavior& step) {
    Transform* parent = GetTransform()->GetParent();
    const std::string pointName = std::string(kPointPrefix) + std::to_string(index);
    const std::string effectName = std::string(kEffectPrefix) + std::to_string(index);
    Transform* point = parent != nullptr ? parent->Find(pointName) : nullptr;
    Transform* effectChild = parent != nullptr ? parent->Find(effectName) : nullptr;
    // Both children are required, even for a step that only plays an animation.
    if (point == nullptr || effectChild == nullptr) {
        Log::Warning("boss entrance '{}': step {} skipped, \"{}\" or \"{}\" is missing",
                     GetGameObject()->GetName(), index, pointName, effectName);
        return false;
    }
    target = point;
    effect = effectChild->GetGameObject();

    CombatHooks& hooks = CombatHooks::Current();
    Transform* self = GetTransform();
    Component* move = tweenPos.Get();
    Component* turn = tweenRotate.Get();
    // The move starts from the pose at the step's beginning, read now and not after the delay.
    // Each step therefore carries on from wherever the one before left the boss.
    if (move != nullptr)
        hooks.SetEntranceTween(move, self->GetLocalPosition(), point->GetLocalPosition(),
                               step.translateDuration);
    if (turn != nullptr)
        hooks.SetEntranceTween(turn, self->GetLocalEulerAngles(), point->GetLocalEulerAngles(),
                               step.rotateDuration);
    if (Animator* animator = anim.Get(); animator != nullptr && !step.animName.empty())
        animator->Play(step.animName);
    if (move != nullptr) hooks.ResetEntranceTween(move);
    if (turn != nullptr) hooks.ResetEntranceTween(turn);

    // The callbacks run later, so they hold handles and check them, as the objects may be gone by
    // then. The effect needs its own copy: with a duration of 1 and an effectDealy of 2, the next
    // step may already have replaced the field.
    Handle<Component> moveHeld = move;
    Handle<Component> turnHeld = turn;
    Handle<GameObject> shown = effect;
    // All three delays count from the step's beginning, not from one another. With a
    // translateDelay of 0.5 and a rotateDelay of 0.2 the turn starts first.
    DeferredCall::Start(*this, step.translateDelay, [moveHeld] {
        if (Component* tween = moveHeld.Get()) CombatHooks::Current().PlayEntranceTween(tween);
    });
    DeferredCall::Start(*this, step.rotateDelay, [turnHeld] {
        if (Component* tween = turnHeld.Get()) CombatHooks::Current().PlayEntranceTween(tween);
    });
    DeferredCall::Start(*this, step.effectDealy, [shown] {
        if (GameObject* object = shown.Get()) object->SetActive(true);
    });
    return true;
}

Coroutine BossAnimation::PlaySteps() {
    for (size_t i = 0; i < bossBehavior.size(); ++i) {
        m_step = static_cast<int>(i);
        // Copied, so a change to the list while the step begins cannot leave a dangling reference.
        const BossBehavior step = bossBehavior[i];
        // A skipped step adds no wait: durations 1, 2 and 3 with the second step skipped take 4
        // seconds in all.
        if (!BeginStep(i, step)) continue;
        co_await WaitForSeconds{step.duration};
    }
    m_step = -1;
}

/*
 * Gives the combat layer its way to the screen widgets through plain function pointers and
 * lambdas. InstallCombatDoors writes them into the current CombatHooks, and combat then holds bars
 * and tweens only as Component pointers. Each function casts such a pointer back to the concrete
 * widget and does nothing when the cast fails.
 */
#include "screens/CombatDoors.h"

#include "combat/CombatHooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/EffectPool.h"
#include "framework/UIManager.h"
#include "screens/CanvasPoint.h"
#include "screens/UIItemBlood.h"
#include "screens/TweenPosition.h"
#include "screens/TweenRotation.h"
#include "screens/UIItemDamage.h"

using namespace engine;

namespace {

// Returns null when the pool yields no bar. Without a game canvas the bar is still returned, under
// the parent it already has.
Component* SpawnItemBlood(std::string_view name, Transform* target, float height) {
    // A bar is part of its actor, not an effect: it spawns whatever the effects switch says.
    UIItemBlood* bar = EffectPool<UIItemBlood>::Instance().DoSpawnNew(name, Vector3{}, 0.0f);
    if (bar == nullptr) return nullptr;
    bar->SetTarget(target, height);
    if (Canvas* canvas = CanvasPoint::GameCanvas())
        bar->GetTransform()->SetParent(canvas->GetTransform(), false);
    // Set after parenting, so the scale of one is relative to the canvas.
    bar->GetTransform()->SetLocalScale(Vector3::One());
    return bar;
}

void ShowItemBlood(Component* component, float hp, float max) {
    // The cast gives null for a null component as well as for one of another type, so one check
    // covers both.
    auto* bar = dynamic_cast<UIItemBlood*>(component);
    if (bar == nullptr) return;
    bar->GetTransform()->SetPosition(Vector3{});
    UIItemBlood::SetActive(bar->GetGameObject(), true);
    bar->SetValue(hp, max);
}

void SpawnItemDamage(std::string_view name, Transform* target, const std::string& text, float lifeTime) {
    if (UIItemDamage* number = EffectPool<UIItemDamage>::Instance().DoSpawn(name, Vector3{}, lifeTime))
        number->SetValue(target, text);
}

// Every kind other than Position is looked up as a rotation tween.
Component* FindEntranceTween(GameObject* object, EntranceTween kind) {
    if (object == nullptr) return nullptr;
    if (kind == EntranceTween::Position) return object->GetComponent<TweenPosition>();
    return object->GetComponent<TweenRotation>();
}

// Only stores the end points and the duration; starting is left to ResetEntranceTween and
// PlayEntranceTween, which work on the shared UITweener base and so need no case per kind.
void SetEntranceTween(Component* tween, Vector3 from, Vector3 to, float duration) {
    if (auto* position = dynamic_cast<TweenPosition*>(tween)) {
        position->from = from;
        position->to = to;
        position->duration = duration;
    } else if (auto* rotation = dynamic_cast<TweenRotation*>(tween)) {
        rotation->from = from;
        rotation->to = to;
        rotation->duration = duration;
    }
}

void ResetEntranceTween(Component* tween) {
    if (auto* tweener = dynamic_cast<UITweener*>(tween)) tweener->ResetToBeginning();
}

void PlayEntranceTween(Component* tween) {
    if (auto* tweener = dynamic_cast<UITweener*>(tween)) tweener->PlayForward();
}

}  // namespace

// The hooks go into the object that is current at the time of this call.
void InstallCombatDoors() {
    CombatHooks& hooks = CombatHooks::Current();
    hooks.SpawnItemBlood = &SpawnItemBlood;
    hooks.ShowItemBlood = &ShowItemBlood;
    hooks.SpawnItemDamage = &SpawnItemDamage;
    hooks.FindEntranceTween = &FindEntranceTween;
    hooks.SetEntranceTween = &SetEntranceTween;
    hooks.ResetEntranceTween = &ResetEntranceTween;
    hooks.PlayEntranceTween = &PlayEntranceTween;
    hooks.SetItemBloodValue = [](Component* component, float hp, float max) {
        if (auto* bar = dynamic_cast<UIItemBlood*>(component)) bar->SetValue(hp, max);
    };
    // The hero's first death in a run: the revive offer, which raises ReviveGame or End.
    hooks.OfferRevive = [] { return UIManager::Instance().OpenUI(UITYPE::ReviveView) != nullptr; };
    hooks.SetItemBloodMaxValue = [](Component* component, float max, bool init) {
        if (auto* bar = dynamic_cast<UIItemBlood*>(component)) bar->SetMaxValue(max, init);
    };
}

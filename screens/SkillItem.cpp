/*
 * Turns an effect object on for a fixed time and off again through one named coroutine; enabling
 * the widget hides the effect.
 */
#include "screens/SkillItem.h"

#include <string>

using namespace engine;

namespace {

void ShowEffect(const Handle<GameObject>& effect, bool shown) {
    if (GameObject* object = effect.Get()) object->SetActive(shown);
}

}  // namespace

void SkillItem::OnEnable() {
    ShowEffect(eff, false);
}

void SkillItem::ShowEff() {
    // Without this stop, an earlier timer still running would hide the new flash early.
    StopCoroutine(kEffectRoutine);
    StartCoroutine(std::string(kEffectRoutine), ShowTimer());
}

Coroutine SkillItem::ShowTimer() {
    ShowEffect(eff, true);
    co_await WaitForSeconds{kEffectSeconds};
    ShowEffect(eff, false);
}

void SkillItem::SetTweenState(int /*state*/) {}

void SkillItem::PlayTween() {}

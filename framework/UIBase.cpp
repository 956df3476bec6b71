// The display and hide sequences of a view.
#include "framework/UIBase.h"

#include <utility>

#include "engine/core/GameObject.h"

using namespace engine;

bool UIBase::IsOpened() const {
    return GetGameObject()->IsActiveSelf();
}

void UIBase::ToDisplay() {
    // The test is on the flag and not on the object's active state, so a freshly loaded view that
    // is already active still gets its hooks on the first display.
    if (isDisplay) return;
    OnRegisterEvent();
    isDisplay = true;
    ++displayTimes;
    GetGameObject()->SetActive(true);
    OnDisplay();
}

void UIBase::ToHide() {
    if (!GetGameObject()->IsActiveSelf()) return;
    // A view that was loaded active but not displayed can be hidden too; OnHide then runs without
    // the unsubscribe, since nothing was registered through ToDisplay.
    if (isDisplay) OnUnregisterEvent();
    isDisplay = false;
    OnHide();
    GetGameObject()->SetActive(false);
}

void UIBase::OnDestory() {
    // Runs whether or not the view is displayed, so after a hide the hook comes a second time;
    // overrides must cope with having nothing left to unsubscribe.
    OnUnregisterEvent();
}

void UIBase::OnDisplay() {
    videoStateList.clear();
    PlayTween();
}

void UIBase::PlayTween() {
    // Goes through the virtual overload, so a derived view's animation is reached from OnDisplay
    // as well.
    PlayTween(GetTransform());
}

void UIBase::SetBtnFunc(Button* button, std::function<void(const std::any&)> action, std::any argument) {
    if (button == nullptr) return;
    // Clearing first keeps repeated setup from stacking: set up at three displays, one click still
    // runs the action once.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action), argument = std::move(argument)] {
        if (action) action(argument);
    });
}

void UIBase::SetBtnFunc(Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void UIBase::AddListener(std::string_view name, const EventManager::EVENT& listener) {
    EventManager::Instance().AddListener(name, listener);
}

void UIBase::RemoveListener(std::string_view name, const EventManager::EVENT& listener) {
    EventManager::Instance().RemoveListener(name, listener);
}

void UIBase::SendEvent(std::string_view name, const std::any& data) {
    EventManager::Instance().InvokeEvent(name, data);
}

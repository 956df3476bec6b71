// The base of every view. Displaying runs OnRegisterEvent, activates the view and runs
// OnDisplay; hiding runs OnUnregisterEvent (only after a display), OnHide, and
// deactivates it. So a view subscribes before it becomes visible and unsubscribes before
// OnHide. A view is loaded once by the view manager (OnCreate runs then) and kept.
// Derived views call the base hook first when they override one.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "framework/EventManager.h"

class UIManager;

class UIBase : public engine::Behaviour {
public:
    // Whether the view's object is active.
    [[nodiscard]] bool IsOpened() const;
    // Displaying twice runs the hooks once.
    void ToDisplay();
    // A view whose object is inactive is left alone.
    void ToHide();
    // Runs OnUnregisterEvent (the view stays cached).
    void OnDestory();

    // For a present button: its click listeners are replaced by one that calls the action
    // (with the argument in the first form). No action: the click does nothing.
    static void SetBtnFunc(engine::Button* button, std::function<void(const std::any&)> action,
                           std::any argument);
    static void SetBtnFunc(engine::Button* button, std::function<void()> action);

    // Forward to the event bus.
    static void AddListener(std::string_view name, const EventManager::EVENT& listener);
    static void RemoveListener(std::string_view name, const EventManager::EVENT& listener);
    static void SendEvent(std::string_view name, const std::any& data = {});

    // PlayTween with the view's own transform.
    void PlayTween();

    int displayTimes = 0;  // how often the view was displayed
    std::string UILayer;
    std::vector<int> videoStateList;  // emptied at every display
    bool isDisplay = false;           // between a display and the next hide

protected:
    friend class UIManager;

    // Once, right after the view was loaded and placed under the view root.
    virtual void OnCreate() {}
    // After the view became active. The base empties videoStateList and plays the tween.
    virtual void OnDisplay();
    // Before the view goes inactive.
    virtual void OnHide() {}
    // Before the view becomes visible; subscribe here.
    virtual void OnRegisterEvent() {}
    // When it is hidden after a display, or unloaded; unsubscribe here.
    virtual void OnUnregisterEvent() {}
    // Where an opening animation of `target` goes; none by default.
    virtual void PlayTween(engine::Transform* target) { (void)target; }
};

ENGINE_COMPONENT(UIBase, ::engine::Behaviour, UILayer);

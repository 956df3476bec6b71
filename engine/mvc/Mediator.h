// A named go-between for one view component: lists the notifications it wants to hear
// and handles them; registered with and removed from the facade's view part.
#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine {

class Mediator : public Notifier {
public:
    explicit Mediator(std::string name, std::any viewComponent = {})
        : m_name(std::move(name)), m_viewComponent(std::move(viewComponent)) {}

    [[nodiscard]] const std::string& GetMediatorName() const { return m_name; }
    [[nodiscard]] const std::any& GetViewComponent() const { return m_viewComponent; }
    void SetViewComponent(std::any viewComponent) { m_viewComponent = std::move(viewComponent); }
    // The view component as a T (often a handle or a pointer), or null for another type.
    template <typename T>
    [[nodiscard]] const T* ViewComponentAs() const {
        return std::any_cast<T>(&m_viewComponent);
    }

    // Read once, when the mediator is registered.
    [[nodiscard]] virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification& /*notification*/) {}
    // Called by the view after registration and after removal.
    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string m_name;
    std::any m_viewComponent;
};

}  // namespace engine

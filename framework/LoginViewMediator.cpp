// The login mediator's one interest.
#include "framework/LoginViewMediator.h"

#include "framework/AppFacade.h"
#include "framework/LoginView.h"

// The view is held through a Handle rather than a bare pointer, so the mediator can outlive it:
// View() then gives null and the notification is dropped.
LoginViewMediator::LoginViewMediator(LoginView* view)
    : engine::Mediator(NAME, engine::Handle<LoginView>(view)) {}

LoginView* LoginViewMediator::View() const {
    // The type named here must match the Handle the constructor passes to the base.
    const auto* view = ViewComponentAs<engine::Handle<LoginView>>();
    return view != nullptr ? view->Get() : nullptr;
}

std::vector<std::string> LoginViewMediator::ListNotificationInterests() const {
    return {AppFacade::LOGIN_SCENE};
}

void LoginViewMediator::HandleNotification(const engine::Notification& notification) {
    if (notification.GetName() != AppFacade::LOGIN_SCENE) return;
    LoginView* view = View();
    if (view == nullptr) return;
    view->SetTitle();
    view->LoadScene();
}

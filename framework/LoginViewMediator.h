// Mediator of the login view: on "login_scene" it shows the title and starts the load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/mvc/Mediator.h"

class LoginView;

class LoginViewMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "LoginViewMediator";

    explicit LoginViewMediator(LoginView* view);

    [[nodiscard]] LoginView* View() const;

    [[nodiscard]] std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
};

// The game's facade of the messaging framework, used only at login: it holds the
// language-table proxy and turns the "startup" notification into the login command.
#pragma once

#include <any>
#include <string>

#include "engine/mvc/Facade.h"

class AppFacade : public engine::Facade {
public:
    static constexpr const char* STARTUP = "startup";
    static constexpr const char* LOGIN_SCENE = "login_scene";

    // The one facade, built on the first request (model, controller, view, in that order).
    static AppFacade* Instance();

    // Sends "startup" with the body; the start-up component sends it itself, so nothing calls this.
    void StartUp(std::any body);

protected:
    friend class engine::Facade;
    AppFacade() = default;

    void InitializeModel() override;
    void InitializeController() override;
    void InitializeView() override;
};

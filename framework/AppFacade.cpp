// Building the login facade: the language proxy and the start-up command.
#include "framework/AppFacade.h"

#include <memory>

#include "framework/LocalModelProxy.h"
#include "framework/StartCommand.h"

AppFacade* AppFacade::Instance() {
    return engine::Facade::GetInstance<AppFacade>();
}

void AppFacade::StartUp(std::any body) {
    SendNotification(STARTUP, std::move(body));
}

void AppFacade::InitializeModel() {
    RegisterProxy(std::make_shared<LocalModelProxy>());
}

void AppFacade::InitializeController() {
    RegisterCommand<StartCommand>(STARTUP);
}

void AppFacade::InitializeView() {}

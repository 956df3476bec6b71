// Start of the login flow.
#include "framework/App.h"

#include "engine/core/Object.h"
#include "framework/AppFacade.h"

void App::Awake() {
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

void App::Start() {
    // Without a facade nothing is sent, and the login flow is not started from here.
    if (AppFacade* facade = AppFacade::Instance()) facade->SendNotification(AppFacade::STARTUP, this);
}

// The login command: the view mediator hears "login_scene" and does the work.
#include "framework/StartCommand.h"

#include "framework/AppFacade.h"

void StartCommand::InitializeMacroCommand() {
    SendNotification(AppFacade::LOGIN_SCENE);
}

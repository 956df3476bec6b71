// The command run for "startup": its initialisation asks the login view to start.
#pragma once

#include "engine/mvc/MacroCommand.h"

class StartCommand : public engine::MacroCommand {
protected:
    // Sends "login_scene" with no body; there are no sub-commands to run afterwards.
    void InitializeMacroCommand() override;
};

// A command runs once per notification it is registered for; the controller makes a
// fresh one through its factory each time, initialises it, then executes it.
#pragma once

#include <functional>
#include <memory>

#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine {

class Command : public Notifier {
public:
    // Called by the controller right after the factory made the command, before Execute.
    virtual void Initialize() {}
    virtual void Execute(const Notification& notification) = 0;
};

using CommandFactory = std::function<std::unique_ptr<Command>()>;

// A command that does its work itself.
class SimpleCommand : public Command {
public:
    void Execute(const Notification& /*notification*/) override {}
};

}  // namespace engine

// A command made of sub-commands, executed in the order they were added, each a fresh
// instance from its factory and each handed the same notification.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/mvc/Command.h"

namespace engine {

class MacroCommand : public Command {
public:
    // Runs InitializeMacroCommand, where subclasses add their sub-commands (and may
    // already send notifications).
    void Initialize() final;
    void Execute(const Notification& notification) final;

protected:
    virtual void InitializeMacroCommand() {}
    void AddSubCommand(CommandFactory factory);
    template <typename T>
    void AddSubCommand() {
        AddSubCommand([] { return std::unique_ptr<Command>(std::make_unique<T>()); });
    }

private:
    std::vector<CommandFactory> m_subCommands;
};

}  // namespace engine

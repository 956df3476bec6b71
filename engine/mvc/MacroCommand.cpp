// Sub-commands run first in, first out; each is used for one execution only.
#include "engine/mvc/MacroCommand.h"

namespace engine {

void MacroCommand::Initialize() {
    InitializeMacroCommand();
}

void MacroCommand::AddSubCommand(CommandFactory factory) {
    if (factory) {
        m_subCommands.push_back(std::move(factory));
    }
}

void MacroCommand::Execute(const Notification& notification) {
    // Taken out first so that a sub-command cannot run twice if it re-sends the same name.
    std::vector<CommandFactory> subCommands = std::move(m_subCommands);
    m_subCommands.clear();
    for (const CommandFactory& factory : subCommands) {
        std::unique_ptr<Command> command = factory();
        if (command == nullptr) {
            continue;
        }
        command->Initialize();
        command->Execute(notification);
    }
}

}  // namespace engine

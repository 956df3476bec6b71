// Commands hear their notification through the view's observer lists, in the order
// they and the mediators registered for it.
#include "engine/mvc/Controller.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/mvc/View.h"

namespace engine {

Controller::~Controller() {
    Clear();
}

void Controller::RegisterCommand(const std::string& name, CommandFactory factory) {
    if (!factory) {
        Log::Warning("Controller.RegisterCommand: no factory given for '{}'", name);
        return;
    }
    if (!m_commands.contains(name)) {
        m_view.RegisterObserver(name, this,
                                [this](const Notification& notification) { ExecuteCommand(notification); });
    }
    m_commands[name] = std::move(factory);
}

bool Controller::HasCommand(const std::string& name) const {
    return m_commands.contains(name);
}

void Controller::RemoveCommand(const std::string& name) {
    if (m_commands.erase(name) > 0) {
        m_view.RemoveObserver(name, this);
    }
}

void Controller::ExecuteCommand(const Notification& notification) {
    auto it = m_commands.find(notification.GetName());
    if (it == m_commands.end()) {
        return;
    }
    // A copy: the command may re-register or remove its own name while it runs.
    const CommandFactory factory = it->second;
    std::unique_ptr<Command> command = factory();
    if (command == nullptr) {
        Log::Warning("Controller: the factory for '{}' made no command", notification.GetName());
        return;
    }
    command->Initialize();
    command->Execute(notification);
}

void Controller::Clear() {
    for (const auto& [name, factory] : m_commands) {
        m_view.RemoveObserver(name, this);
    }
    m_commands.clear();
}

}  // namespace engine

// The controller part of the facade: command factories by notification name. Each
// notification of a registered name gets a fresh command, initialised then executed.
#pragma once

#include <map>
#include <string>

#include "engine/mvc/Command.h"

namespace engine {

class View;

class Controller {
public:
    explicit Controller(View& view) : m_view(view) {}
    ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Registering a name again replaces its factory.
    void RegisterCommand(const std::string& name, CommandFactory factory);
    [[nodiscard]] bool HasCommand(const std::string& name) const;
    void RemoveCommand(const std::string& name);
    void ExecuteCommand(const Notification& notification);
    void Clear();

private:
    View& m_view;
    std::map<std::string, CommandFactory, std::less<>> m_commands;
};

}  // namespace engine

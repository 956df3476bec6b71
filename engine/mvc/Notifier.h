// Base of commands, mediators and proxies: lets them send notifications through the
// one facade without holding it.
#pragma once

#include <any>
#include <string>

namespace engine {

class Facade;

class Notifier {
public:
    virtual ~Notifier() = default;

    // Sends through the current facade; logs a warning when none has been built.
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {}) const;

protected:
    // The current facade; null before one is built or after it was destroyed.
    [[nodiscard]] static Facade* GetFacade();
};

}  // namespace engine

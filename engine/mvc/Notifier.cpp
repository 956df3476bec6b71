// Sending from anywhere goes through the single facade.
#include "engine/mvc/Notifier.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"

namespace engine {

void Notifier::SendNotification(const std::string& name, std::any body, const std::string& type) const {
    Facade* facade = GetFacade();
    // Nothing is queued for later: with no facade the notification is dropped together with its
    // body, and the caller learns of it only through the log.
    if (facade == nullptr) {
        Log::Warning("Notification '{}' sent before the facade was built; nobody hears it", name);
        return;
    }
    facade->SendNotification(name, std::move(body), type);
}

Facade* Notifier::GetFacade() {
    return Facade::Find();
}

}  // namespace engine

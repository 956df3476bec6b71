// Building and tearing down the single facade.
#include "engine/mvc/Facade.h"

#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<Facade> Facade::s_instance;

Facade::Facade() = default;

Facade::~Facade() {
    m_controller.Clear();
    m_view.Clear();
    m_model.Clear();
}

void Facade::Install(std::unique_ptr<Facade> facade) {
    // Installed before the hooks run, so that what they register can already reach it.
    s_instance = std::move(facade);
    Facade* facadePtr = s_instance.get();
    facadePtr->InitializeModel();
    facadePtr->InitializeController();
    facadePtr->InitializeView();
}

void Facade::Destroy() {
    // Moved out first: removal hooks that look the facade up find none.
    std::unique_ptr<Facade> facade = std::move(s_instance);
    facade.reset();
}

void Facade::ReportWrongType(const Facade* facade) {
    Log::Error("Facade: the facade already built is a {}, not the type asked for", typeid(*facade).name());
}

void Facade::SendNotification(const std::string& name, std::any body, const std::string& type) {
    NotifyObservers(Notification(name, std::move(body), type));
}

}  // namespace engine

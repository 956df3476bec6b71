// The one facade of the messaging framework: its model (proxies), view (mediators and
// observers) and controller (commands) parts behind a single entry point. The game
// derives its own facade and fills it in the three initialisation hooks. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/mvc/Command.h"
#include "engine/mvc/Controller.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Model.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Proxy.h"
#include "engine/mvc/View.h"

namespace engine {

class Facade {
public:
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    // The single facade as a T, built (and initialised: model, controller, view) on the
    // first request (T needs a default constructor that Facade may call). Null, after an
    // error log, when a facade of another type exists.
    template <typename T = Facade>
    static T* GetInstance() {
        if (s_instance == nullptr) {
            Install(std::unique_ptr<Facade>(new T()));
        }
        return Cast<T>(s_instance.get());
    }
    // The current facade without building one.
    [[nodiscard]] static Facade* Find() { return s_instance.get(); }
    // Drops the facade with everything registered in it (process end, tests).
    static void Destroy();

    // Proxies.
    void RegisterProxy(const std::shared_ptr<Proxy>& proxy) { m_model.RegisterProxy(proxy); }
    [[nodiscard]] std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const {
        return m_model.RetrieveProxy(name);
    }
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> RetrieveProxy(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(m_model.RetrieveProxy(name));
    }
    [[nodiscard]] bool HasProxy(const std::string& name) const { return m_model.HasProxy(name); }
    std::shared_ptr<Proxy> RemoveProxy(const std::string& name) { return m_model.RemoveProxy(name); }

    // Commands: a fresh command from the factory for each notification of the name.
    void RegisterCommand(const std::string& name, CommandFactory factory) {
        m_controller.RegisterCommand(name, std::move(factory));
    }
    template <typename T>
    void RegisterCommand(const std::string& name) {
        RegisterCommand(name, [] { return std::unique_ptr<Command>(std::make_unique<T>()); });
    }
    [[nodiscard]] bool HasCommand(const std::string& name) const { return m_controller.HasCommand(name); }
    void RemoveCommand(const std::string& name) { m_controller.RemoveCommand(name); }

    // Mediators: heard on their interests from registration to removal.
    bool RegisterMediator(const std::shared_ptr<Mediator>& mediator) {
        return m_view.RegisterMediator(mediator);
    }
    [[nodiscard]] std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const {
        return m_view.RetrieveMediator(name);
    }
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> RetrieveMediator(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(m_view.RetrieveMediator(name));
    }
    [[nodiscard]] bool HasMediator(const std::string& name) const { return m_view.HasMediator(name); }
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name) { return m_view.RemoveMediator(name); }

    // Synchronous: every observer of the name has run when this returns.
    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});
    void NotifyObservers(const Notification& notification) { m_view.NotifyObservers(notification); }

protected:
    Facade();
    // Filled by the game's facade; run once at building, in this order.
    virtual void InitializeModel() {}
    virtual void InitializeController() {}
    virtual void InitializeView() {}

private:
    static void Install(std::unique_ptr<Facade> facade);
    static void ReportWrongType(const Facade* facade);
    template <typename T>
    static T* Cast(Facade* facade) {
        T* typed = dynamic_cast<T*>(facade);
        if (typed == nullptr) {
            ReportWrongType(facade);
        }
        return typed;
    }

    static std::unique_ptr<Facade> s_instance;

    // Declared in this order so that the controller, which observes through the view,
    // goes first when the facade is destroyed.
    Model m_model;
    View m_view;
    Controller m_controller{m_view};
};

}  // namespace engine

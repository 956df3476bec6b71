// The view part of the facade: mediators by name, and the observer lists that carry
// every notification to the mediators and commands interested in its name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mediator;
class Notification;

class View {
public:
    using Callback = std::function<void(const Notification&)>;

    // `context` identifies the observer for removal (a mediator, the controller).
    void RegisterObserver(const std::string& name, const void* context, Callback callback);
    void RemoveObserver(const std::string& name, const void* context);
    // Calls every observer of the name in registration order. An observer added while it
    // runs hears the next notification; one removed while it runs is not called again.
    void NotifyObservers(const Notification& notification);

    // A mediator whose name is already registered is refused (logged, false returned).
    bool RegisterMediator(const std::shared_ptr<Mediator>& mediator);
    [[nodiscard]] std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
    [[nodiscard]] bool HasMediator(const std::string& name) const;
    // Stops its interests, tells it, and returns it; null when none had that name.
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
    void Clear();

private:
    struct Observer {
        const void* context = nullptr;
        Callback callback;
        bool removed = false;
    };
    std::map<std::string, std::vector<std::shared_ptr<Observer>>, std::less<>> m_observers;
    std::map<std::string, std::shared_ptr<Mediator>, std::less<>> m_mediators;
};

}  // namespace engine

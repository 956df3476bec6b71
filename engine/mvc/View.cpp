// Observer lists are copied before a notification is delivered, so a mediator may
// register or remove mediators (itself included) from its handler; a removed observer
// is flagged so that the copy skips it.
#include "engine/mvc/View.h"

#include "engine/core/Log.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"

namespace engine {

void View::RegisterObserver(const std::string& name, const void* context, Callback callback) {
    // Calling an empty std::function throws, so one is turned away here rather than in the middle
    // of a delivery.
    if (!callback) {
        return;
    }
    // Shared ownership lets the list and a delivery's snapshot point at the same Observer, so both
    // see one removed flag.
    m_observers[name].push_back(std::make_shared<Observer>(Observer{context, std::move(callback)}));
}

void View::RemoveObserver(const std::string& name, const void* context) {
    auto it = m_observers.find(name);
    if (it == m_observers.end()) {
        return;
    }
    // Drops each entry with this context, so a context registered twice under the name loses both.
    // The flag is set before the list lets go, because a running delivery may still hold the
    // observer.
    std::erase_if(it->second, [context](const std::shared_ptr<Observer>& observer) {
        if (observer->context != context) {
            return false;
        }
        observer->removed = true;
        return true;
    });
    if (it->second.empty()) {
        m_observers.erase(it);
    }
}

void View::NotifyObservers(const Notification& notification) {
    auto it = m_observers.find(notification.GetName());
    if (it == m_observers.end()) {
        return;
    }
    // A callback may grow this vector or erase its map entry, so neither it nor the iterator is
    // used once callbacks start.
    const std::vector<std::shared_ptr<Observer>> snapshot = it->second;
    for (const std::shared_ptr<Observer>& observer : snapshot) {
        // Read just before each call, not when copying: with A, B and C listed, if A removes B, B
        // is skipped and C is still called.
        if (!observer->removed) {
            observer->callback(notification);
        }
    }
}

bool View::RegisterMediator(const std::shared_ptr<Mediator>& mediator) {
    if (mediator == nullptr) {
        Log::Warning("View.RegisterMediator: no mediator given");
        return false;
    }
    const std::string name = mediator->GetMediatorName();
    if (m_mediators.contains(name)) {
        Log::Warning("View.RegisterMediator: a mediator named '{}' is already registered; remove it first",
                     name);
        return false;
    }
    // Stored before OnRegister runs, so the mediator can already be retrieved by name and hears
    // notifications sent from there.
    m_mediators[name] = mediator;
    // The observers hold only this plain pointer, as context and in the callback; the map entry
    // does the owning. They must therefore go when the mediator does.
    Mediator* raw = mediator.get();
    for (const std::string& interest : mediator->ListNotificationInterests()) {
        RegisterObserver(interest, raw,
                         [raw](const Notification& notification) { raw->HandleNotification(notification); });
    }
    mediator->OnRegister();
    return true;
}

std::shared_ptr<Mediator> View::RetrieveMediator(const std::string& name) const {
    auto it = m_mediators.find(name);
    return it == m_mediators.end() ? nullptr : it->second;
}

bool View::HasMediator(const std::string& name) const {
    return m_mediators.contains(name);
}

std::shared_ptr<Mediator> View::RemoveMediator(const std::string& name) {
    auto it = m_mediators.find(name);
    if (it == m_mediators.end()) {
        return nullptr;
    }
    std::shared_ptr<Mediator> mediator = std::move(it->second);
    m_mediators.erase(it);
    // Relies on the mediator listing the same interests as at registration. They go before
    // OnRemove, so a notification sent from there no longer reaches it through them.
    for (const std::string& interest : mediator->ListNotificationInterests()) {
        RemoveObserver(interest, mediator.get());
    }
    mediator->OnRemove();
    return mediator;
}

void View::Clear() {
    while (!m_mediators.empty()) {
        RemoveMediator(m_mediators.begin()->first);
    }
    // What is left was registered directly through RegisterObserver. Flagging it before the clear
    // stops a delivery already under way from calling it out of its snapshot.
    for (auto& [name, observers] : m_observers) {
        for (const std::shared_ptr<Observer>& observer : observers) {
            observer->removed = true;
        }
    }
    m_observers.clear();
}

}  // namespace engine

// Listener lists are copied on write so that a raise never allocates and never sees a
// change made by its own listeners; see the header for the delivery rules.
#include "framework/EventManager.h"

#include <algorithm>

EventManager::EventManager() {
    m_eventDic[EVENTTYPE::Common];
}

void EventManager::AddListener(std::string_view name, const EVENT& listener) {
    AddListener_TYPE(EVENTTYPE::Common, name, listener);
}

void EventManager::AddListener_TYPE(EVENTTYPE type, std::string_view name, const EVENT& listener) {
    NameMap& names = m_eventDic[type];
    auto it = names.find(name);
    if (it == names.end()) {
        names.emplace(std::string(name), std::make_shared<std::vector<EVENT>>(1, listener));
        return;
    }
    ListenerList& list = it->second;
    if (list.use_count() > 1) list = std::make_shared<std::vector<EVENT>>(*list);
    list->push_back(listener);
}

void EventManager::RemoveListener(std::string_view name, const EVENT& listener) {
    RemoveListener_TYPE(EVENTTYPE::Common, name, listener);
}

void EventManager::RemoveListener_TYPE(EVENTTYPE type, std::string_view name, const EVENT& listener) {
    auto mapIt = m_eventDic.find(type);
    if (mapIt == m_eventDic.end()) return;
    NameMap& names = mapIt->second;
    auto it = names.find(name);
    if (it == names.end()) return;
    ListenerList& list = it->second;
    auto last = std::find(list->rbegin(), list->rend(), listener);
    if (last == list->rend()) return;
    const auto index = static_cast<size_t>(std::distance(last, list->rend()) - 1);
    if (list->size() == 1) {
        names.erase(it);
        return;
    }
    if (list.use_count() > 1) list = std::make_shared<std::vector<EVENT>>(*list);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
}

void EventManager::InvokeEvent(std::string_view name, const std::any& data) {
    InvokeEvent(EVENTTYPE::Common, name, data);
}

void EventManager::InvokeEvent(std::string_view name, const char* text) {
    InvokeEvent(EVENTTYPE::Common, name, std::any(std::string(text ? text : "")));
}

void EventManager::InvokeEvent(EVENTTYPE type, std::string_view name, const char* text) {
    InvokeEvent(type, name, std::any(std::string(text ? text : "")));
}

void EventManager::InvokeEvent(EVENTTYPE type, std::string_view name, const std::any& data) {
    const NameMap* names = FindMap(type);
    if (!names) return;
    auto it = names->find(name);
    if (it == names->end()) return;
    // Holding the list keeps it alive and unchanged even if a listener removes the name.
    const ListenerList snapshot = it->second;
    bool sawGone = false;
    for (const EVENT& listener : *snapshot) {
        if (listener.IsTargetGone()) {
            sawGone = true;
            continue;
        }
        listener(data);
    }
    if (sawGone) RemoveGoneListeners(type, name);
}

void EventManager::RemoveGoneListeners(EVENTTYPE type, std::string_view name) {
    // Looked up again: listeners of the raise may have changed the lists.
    auto mapIt = m_eventDic.find(type);
    if (mapIt == m_eventDic.end()) return;
    NameMap& names = mapIt->second;
    auto it = names.find(name);
    if (it == names.end()) return;
    auto kept = std::make_shared<std::vector<EVENT>>();
    for (const EVENT& listener : *it->second) {
        if (!listener.IsTargetGone()) kept->push_back(listener);
    }
    if (kept->empty()) {
        names.erase(it);
    } else {
        it->second = std::move(kept);
    }
}

int EventManager::ListenerCount(std::string_view name, EVENTTYPE type) const {
    const NameMap* names = FindMap(type);
    if (!names) return 0;
    auto it = names->find(name);
    return it == names->end() ? 0 : static_cast<int>(it->second->size());
}

bool EventManager::HasEvent(std::string_view name, EVENTTYPE type) const {
    return ListenerCount(name, type) > 0;
}

const EventManager::NameMap* EventManager::FindMap(EVENTTYPE type) const {
    auto it = m_eventDic.find(type);
    return it == m_eventDic.end() ? nullptr : &it->second;
}

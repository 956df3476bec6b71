// Listener lists are copied on write so that a raise never allocates and never sees a
// change made by its own listeners; see the header for the delivery rules.
#include "framework/EventManager.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

// Delivers a named event to its listeners on the raiser's own call stack. Listeners are kept by
// event type, then by name, in shared lists; the short forms fill in Common or box a text and end
// in one InvokeEvent. That raise holds the list it started with, while adding and removing copy a
// list that is held. Listeners whose target is gone are skipped and swept out after the loop.
EventManager::EventManager() {
    m_eventDic[EVENTTYPE::Common];
}

void EventManager::AddListener(std::string_view name, const EVENT& listener) {
    AddListener_TYPE(EVENTTYPE::Common, name, listener);
}

void EventManager::AddListener_TYPE(EVENTTYPE type, std::string_view name, const EVENT& listener) {
    ENGINE_ASSERT(!listener.IsTargetGone(), "a listener added for an object already destroyed");
    NameMap& names = m_eventDic[type];
    auto it = names.find(name);
    if (it == names.end()) {
        names.emplace(std::string(name),
                      std::make_shared<Listeners>(Listeners{{listener}, FindEventPayload(name)}));
        return;
    }
    ListenerList& list = it->second;
    // A count above one means a raise is walking this list. If A adds C during a raise over A and
    // B, the map gets a new list A, B, C while the raise finishes the old one.
    if (list.use_count() > 1) list = std::make_shared<Listeners>(*list);
    list->items.push_back(listener);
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
    auto last = std::find(list->items.rbegin(), list->items.rend(), listener);
    if (last == list->items.rend()) return;
    // Kept as an index because the copy below would leave an iterator pointing into the old list.
    // For A, B, A and a removal of A, the distance is 3 and the index 2.
    const auto index = static_cast<size_t>(std::distance(last, list->items.rend()) - 1);
    if (list->items.size() == 1) {
        // No copy is needed here: erasing the name drops only the map's share, and a running raise
        // keeps its own.
        names.erase(it);
        return;
    }
    if (list.use_count() > 1) list = std::make_shared<Listeners>(*list);
    list->items.erase(list->items.begin() + static_cast<std::ptrdiff_t>(index));
}

void EventManager::InvokeEvent(std::string_view name, const std::any& data) {
    InvokeEvent(EVENTTYPE::Common, name, data);
}

void EventManager::InvokeEvent(std::string_view name, const char* text) {
    // Building a std::string from a null pointer is undefined, so null becomes the empty text.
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
    // A null payload entry means there is no declared type to check against, and the event is
    // delivered with whatever it carries.
    if (snapshot->payload != nullptr && !snapshot->payload->Accepts(data)) {
        engine::Log::Error("EventManager: \"{}\" carries {}, but was raised with {}; not delivered", name,
                           snapshot->payload->TypeName(), data.has_value() ? data.type().name() : "nothing");
        ENGINE_ASSERT(false, "an event raised with another payload than it declares");
        return;
    }
    bool sawGone = false;
    for (const EVENT& listener : snapshot->items) {
        // Tested right before each call, since an earlier listener of the same raise may have
        // destroyed this target.
        if (listener.IsTargetGone()) {
            sawGone = true;
            continue;
        }
        listener(data);
    }
    // An exception from a listener skips this sweep; the gone listeners then wait for a later
    // raise.
    if (sawGone) RemoveGoneListeners(type, name);
}

void EventManager::RemoveGoneListeners(EVENTTYPE type, std::string_view name) {
    // Looked up again: listeners of the raise may have changed the lists.
    auto mapIt = m_eventDic.find(type);
    if (mapIt == m_eventDic.end()) return;
    NameMap& names = mapIt->second;
    auto it = names.find(name);
    if (it == names.end()) return;
    // Built as a new list because the raise that called this, and perhaps an outer one, still
    // holds the old one.
    auto kept = std::make_shared<Listeners>(Listeners{{}, it->second->payload});
    for (const EVENT& listener : it->second->items) {
        if (!listener.IsTargetGone()) kept->items.push_back(listener);
    }
    if (kept->items.empty()) {
        names.erase(it);
    } else {
        it->second = std::move(kept);
    }
}

int EventManager::ListenerCount(std::string_view name, EVENTTYPE type) const {
    const NameMap* names = FindMap(type);
    if (!names) return 0;
    auto it = names->find(name);
    // Includes listeners whose target is gone but not yet swept out, so HasEvent can be true when
    // a raise would call nobody.
    return it == names->end() ? 0 : static_cast<int>(it->second->items.size());
}

bool EventManager::HasEvent(std::string_view name, EVENTTYPE type) const {
    return ListenerCount(name, type) > 0;
}

const EventManager::NameMap* EventManager::FindMap(EVENTTYPE type) const {
    auto it = m_eventDic.find(type);
    return it == m_eventDic.end() ? nullptr : &it->second;
}

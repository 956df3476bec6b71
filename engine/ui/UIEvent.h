// Listener lists of the widgets (a button's click, a toggle's or slider's value change,
// an input field's end of edit). Adding returns an id that removes the listener again.
// Listeners may add or remove listeners while the event runs: removed ones are skipped
// at once, added ones first run at the next Invoke. Each listener call is an exception
// boundary: a throwing listener is logged and the others still run.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using ListenerId = uint32_t;  // 0 is never handed out

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // An empty function is refused (returns 0).
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = m_nextId++;
        m_entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
        return id;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i]->id != id || m_entries[i]->removed) continue;
            Remove(i);
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        for (size_t i = m_entries.size(); i-- > 0;) Remove(i);
    }
    [[nodiscard]] int GetListenerCount() const {
        int count = 0;
        for (const auto& entry : m_entries) count += entry->removed ? 0 : 1;
        return count;
    }

    void Invoke(Args... args) {
        const size_t count = m_entries.size();
        ++m_invokeDepth;
        for (size_t i = 0; i < count && i < m_entries.size(); ++i) {
            // A local reference keeps the listener alive even if it removes itself.
            const std::shared_ptr<Entry> entry = m_entries[i];
            if (entry->removed) continue;
            try {
                entry->call(args...);
            } catch (const std::exception& error) {
                Log::Exception("UI listener {} failed: {}", entry->id, error.what());
            } catch (...) {
                Log::Exception("UI listener {} failed", entry->id);
            }
        }
        if (--m_invokeDepth == 0 && m_needsCompaction) {
            std::erase_if(m_entries, [](const std::shared_ptr<Entry>& entry) { return entry->removed; });
            m_needsCompaction = false;
        }
    }

private:
    struct Entry {
        ListenerId id = 0;
        Listener call;
        bool removed = false;
    };

    // While an Invoke runs the slot stays (marked) so that indices do not shift under it.
    void Remove(size_t index) {
        if (m_invokeDepth > 0) {
            m_entries[index]->removed = true;
            m_needsCompaction = true;
        } else {
            m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
    ListenerId m_nextId = 1;
    int m_invokeDepth = 0;
    bool m_needsCompaction = false;
};

}  // namespace engine

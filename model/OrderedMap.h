// A map that keeps its entries in the order their keys were first added (a value set again
// keeps its place), with lookups by key: the equipment lists are saved and shown in that order.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    // The value under key, or null.
    [[nodiscard]] Value* Find(const Key& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }
    [[nodiscard]] const Value* Find(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }
    [[nodiscard]] bool Contains(const Key& key) const { return m_index.contains(key); }

    // Replaces the value in place when the key is present, else appends the entry.
    Value& Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        m_index.emplace(key, m_entries.size());
        return m_entries.emplace_back(key, std::move(value)).second;
    }
    // True when the key was present; later entries move up one place.
    bool Remove(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end()) return false;
        const size_t position = found->second;
        m_index.erase(found);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [entryKey, index] : m_index) {
            if (index > position) --index;
        }
        return true;
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }

    [[nodiscard]] size_t Size() const { return m_entries.size(); }
    [[nodiscard]] bool Empty() const { return m_entries.empty(); }
    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }
    [[nodiscard]] auto begin() { return m_entries.begin(); }
    [[nodiscard]] auto end() { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<Key, size_t> m_index;
};

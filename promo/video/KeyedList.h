// A small map that keeps its keys in the order they were added, as the promotion lists
// are walked in rotation by position.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Orbivo {

template <typename Value>
class KeyedList {
public:
    [[nodiscard]] bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    [[nodiscard]] const Value* Find(const std::string& key) const {
        for (const auto& entry : m_entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // Adds the key unless it is there; false when it was.
    bool Add(const std::string& key, Value value) {
        if (Contains(key)) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    void Set(const std::string& key, Value value) {
        for (auto& entry : m_entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        m_entries.emplace_back(key, std::move(value));
    }
    void Remove(const std::string& key) {
        std::erase_if(m_entries, [&key](const auto& entry) { return entry.first == key; });
    }
    void Clear() { m_entries.clear(); }
    [[nodiscard]] size_t Count() const { return m_entries.size(); }
    [[nodiscard]] bool Empty() const { return m_entries.empty(); }
    [[nodiscard]] const std::string& KeyAt(size_t index) const { return m_entries[index].first; }
    [[nodiscard]] const Value& ValueAt(size_t index) const { return m_entries[index].second; }
    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }

private:
    std::vector<std::pair<std::string, Value>> m_entries;
};

}  // namespace Orbivo

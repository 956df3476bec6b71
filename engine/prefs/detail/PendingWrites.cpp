/*
 * Folds a stream of writes into one flag and one map entry per key, which Find and Replay then
 * interpret. An entry without a value marks a deletion, while the flag deletes whatever has no
 * entry. Set and Delete overwrite the entry, so a key keeps just its latest outcome.
 */
#include "engine/prefs/detail/PendingWrites.h"

namespace engine::detail {

void PendingWrites::Set(std::string_view key, const PrefsValueView& value) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) it = m_entries.emplace(std::string(key), std::nullopt).first;
    it->second = PrefsValue::Of(value);
}

void PendingWrites::Delete(std::string_view key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) it = m_entries.emplace(std::string(key), std::nullopt).first;
    it->second.reset();
}

void PendingWrites::DeleteAll() {
    m_entries.clear();
    m_deleteAll = true;
}

void PendingWrites::Absorb(PendingWrites&& later) {
    // A later delete-all voids everything held here, so `later` replaces it whole instead of being
    // merged.
    if (later.m_deleteAll) {
        *this = std::move(later);
        return;
    }
    for (auto& [key, value] : later.m_entries) m_entries.insert_or_assign(key, std::move(value));
    later.Clear();
}

void PendingWrites::Clear() {
    m_entries.clear();
    m_deleteAll = false;
}

PendingWrites::Lookup PendingWrites::Find(std::string_view key, const PrefsValue*& value) const {
    value = nullptr;
    const auto it = m_entries.find(key);
    // Under a delete-all, a key without an entry is gone even if the file still has it.
    if (it == m_entries.end()) return m_deleteAll ? Lookup::Deleted : Lookup::NotPending;
    if (!it->second) return Lookup::Deleted;
    value = &*it->second;
    return Lookup::Written;
}

bool PendingWrites::Replay(const std::function<bool()>& deleteAll,
                           const std::function<bool(std::string_view, const PrefsValue*)>& write) const {
    if (m_deleteAll && !deleteAll()) return false;
    for (const auto& [key, value] : m_entries) {
        // Stopping removes no entries, so another Replay starts from the beginning.
        if (!write(key, value ? &*value : nullptr)) return false;
    }
    return true;
}

}  // namespace engine::detail

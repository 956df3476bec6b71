// Writes the disk has not taken yet (full disk, a lock held too long, a failed commit of
// a batch), in the order that matters: a "delete everything" first, then the last write
// of each key. Reads look here before the file, so the game sees what it wrote.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/detail/PrefsValue.h"

namespace engine::detail {

class PendingWrites {
public:
    enum class Lookup { NotPending, Deleted, Written };

    void Set(std::string_view key, const PrefsValueView& value);
    void Delete(std::string_view key);
    void DeleteAll();
    // Later writes win: `later` is applied on top of these.
    void Absorb(PendingWrites&& later);
    void Clear();

    // On Written, `value` points at the pending value until the next change.
    [[nodiscard]] Lookup Find(std::string_view key, const PrefsValue*& value) const;
    [[nodiscard]] bool IsEmpty() const { return !m_deleteAll && m_entries.empty(); }
    [[nodiscard]] size_t Count() const { return m_entries.size() + (m_deleteAll ? 1 : 0); }

    // Replays them in order: `deleteAll()` once if asked for, then `write(key, value)` for
    // each key (a null value deletes it). Stops at the first false.
    bool Replay(const std::function<bool()>& deleteAll,
                const std::function<bool(std::string_view, const PrefsValue*)>& write) const;

private:
    bool m_deleteAll = false;
    std::map<std::string, std::optional<PrefsValue>, std::less<>> m_entries;
};

}  // namespace engine::detail

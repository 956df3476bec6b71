// The writes of the open batch, in order, so that a failed commit can keep them pending
// instead of losing them. Cleared at each commit; entries keep their storage, so a batch
// of the usual size writes its journal without allocating.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/detail/PendingWrites.h"
#include "engine/prefs/detail/PrefsValue.h"

namespace engine::detail {

class BatchJournal {
public:
    void Set(std::string_view key, const PrefsValueView& value);
    void Delete(std::string_view key);
    void DeleteAll();
    // Records what `pending` holds, as written in this batch.
    void Append(const PendingWrites& pending);
    void Clear() { m_used = 0; }

    // The journal's writes, in order, then those of `later` on top.
    [[nodiscard]] PendingWrites Requeue(PendingWrites&& later) const;

private:
    enum class Kind { Set, Delete, DeleteAll };
    struct Entry {
        Kind kind = Kind::Set;
        std::string key;
        PrefsValue value;
    };
    Entry& Next(Kind kind);

    std::vector<Entry> m_entries;
    size_t m_used = 0;
};

}  // namespace engine::detail

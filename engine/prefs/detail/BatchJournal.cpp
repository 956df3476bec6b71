/*
 * Logs a batch's writes in sequence and folds them into a PendingWrites on request. Recording
 * takes a slot from Next; Requeue replays the used slots, and repeated keys collapse there to
 * their last write. Slots from m_used on are leftovers kept for reuse and are not read.
 */
#include "engine/prefs/detail/BatchJournal.h"

namespace engine::detail {

BatchJournal::Entry& BatchJournal::Next(Kind kind) {
    if (m_used == m_entries.size()) m_entries.emplace_back();
    // A reused slot still holds its former key and value, so readers must go by kind.
    Entry& entry = m_entries[m_used++];
    entry.kind = kind;
    return entry;
}

void BatchJournal::Set(std::string_view key, const PrefsValueView& value) {
    Entry& entry = Next(Kind::Set);
    entry.key.assign(key);
    entry.value.type = value.type;
    entry.value.integer = value.integer;
    entry.value.real = value.real;
    entry.value.text.assign(value.text);
}

void BatchJournal::Delete(std::string_view key) {
    Next(Kind::Delete).key.assign(key);
}

void BatchJournal::DeleteAll() {
    Next(Kind::DeleteAll);
}

void BatchJournal::Append(const PendingWrites& pending) {
    pending.Replay(
        [&] {
            DeleteAll();
            return true;
        },
        [&](std::string_view key, const PrefsValue* value) {
            value ? Set(key, value->View()) : Delete(key);
            return true;
        });
}

PendingWrites BatchJournal::Requeue(PendingWrites&& later) const {
    PendingWrites requeued;
    for (size_t i = 0; i < m_used; ++i) {
        const Entry& entry = m_entries[i];
        switch (entry.kind) {
            case Kind::Set:
                requeued.Set(entry.key, entry.value.View());
                break;
            case Kind::Delete:
                requeued.Delete(entry.key);
                break;
            case Kind::DeleteAll:
                requeued.DeleteAll();
                break;
        }
    }
    // Comes last so that it wins: a journaled Set of "a" and a Delete of "a" in `later` end as a
    // delete.
    requeued.Absorb(std::move(later));
    return requeued;
}

}  // namespace engine::detail

// Batches of preference writes: the store counts open batches and commits at the last.
#include "engine/prefs/PrefsBatch.h"

#include "engine/prefs/Prefs.h"

namespace engine {

PrefsBatch::PrefsBatch() : PrefsBatch(Prefs::Current()) {}

PrefsBatch::PrefsBatch(std::shared_ptr<PrefsStore> store) : m_store(std::move(store)) {
    m_store->BeginBatch();
}

PrefsBatch::~PrefsBatch() {
    m_store->EndBatch();
}

}  // namespace engine

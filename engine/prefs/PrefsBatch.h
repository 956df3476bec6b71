// A scope that groups preference writes into one commit: one disk sync for a whole save.
#pragma once

#include <memory>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// Groups the writes made while it lives into one transaction, committed once when the
// outermost batch closes (one disk sync instead of one per write). Every write that
// returned inside it is durable when the scope closes; a process that dies inside the
// scope keeps none of the batch's writes (the batch is all or nothing). Batches nest.
class PrefsBatch {
public:
    // On the store Prefs uses (opening it when needed).
    PrefsBatch();
    explicit PrefsBatch(std::shared_ptr<PrefsStore> store);
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

private:
    std::shared_ptr<PrefsStore> m_store;
};

}  // namespace engine

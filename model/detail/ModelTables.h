// The configuration tables as the model layer reads them: always through the data hub's
// table manager, so a test that swaps the hub's tables swaps them for every model type.
#pragma once

#include "framework/DataManager.h"
#include "framework/config/LocalModelManager.h"

namespace ModelTables {

[[nodiscard]] inline LocalModelManager& Tables() {
    return DataManager::Instance().localDataManager;
}

}  // namespace ModelTables

// The hub may not include model headers, so the model hands it factories.
#include "model/ModelRegistration.h"

#include <memory>

#include "framework/DataManager.h"
#include "model/EquipManager.h"
#include "model/ResultRewardDataModule.h"
#include "model/ShopBoxDataModule.h"

void RegisterModelDataServices() {
    DataManager::SetEquipManagerFactory([] { return std::make_shared<EquipManager>(); });
    DataManager::AddDataModuleFactory([] { return std::make_unique<ResultRewardDataModule>(); });
    DataManager::AddDataModuleFactory([] { return std::make_unique<ShopBoxDataModule>(); });
}

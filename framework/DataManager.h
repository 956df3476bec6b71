// The data hub: the one owner of the game's long-lived data services: the
// configuration-table manager, the equipment manager, the drop manager and the registry
// of data modules. Everything is reached through DataManager::Instance() and lives
// until the process ends. Main thread only; no lock.
//
// Layering: the framework sits below model/ and game/, so it never includes their
// headers. The equipment manager, the drop manager and the modules are built by the
// layers that define them, through factories they hand the hub at start-up:
//
//     // model/ (e.g. a RegisterModelDataServices() the application calls first thing):
//     DataManager::SetEquipManagerFactory([] { return std::make_shared<EquipManager>(); });
//     DataManager::SetDropManagerFactory([] { return std::make_shared<DropManager>(); });
//     DataManager::AddDataModuleFactory([] { return std::make_unique<ResultRewardDataModule>(); });
//     // game/: MapDataModule, ItemDataModule, MapLevelDataModule the same way.
//
// The hub's constructor makes the table manager, then the equipment manager, then the
// drop manager, each only when its factory is set; a factory set after the hub exists
// builds its manager at once (so the order above is kept when the factories come first,
// as they should). Init() makes one module per module factory, in the order the
// factories were added: the application adds them in the order MapDataModule,
// ItemDataModule, MapLevelDataModule, ResultRewardDataModule, ShopBoxDataModule.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/DataModule.h"
#include "framework/SingletonSelf.h"
#include "framework/config/LocalModelManager.h"

class EquipManager;
class DropManager;

class DataManager : public SingletonSelf<DataManager> {
public:
    using EquipManagerFactory = std::function<std::shared_ptr<::EquipManager>()>;
    using DropManagerFactory = std::function<std::shared_ptr<::DropManager>()>;
    using DataModuleFactory = std::function<std::unique_ptr<DataModule>()>;

    // The game uses Instance(); tests may build hubs of their own.
    DataManager();
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Start-up hooks of the layers above (see the file comment). Setting a manager factory
    // again replaces the factory but not a manager already built.
    static void SetEquipManagerFactory(EquipManagerFactory factory);
    static void SetDropManagerFactory(DropManagerFactory factory);
    static void AddDataModuleFactory(DataModuleFactory factory);
    // Forgets every factory (tests).
    static void ClearFactories();

    // Once per hub (a second call returns at once): makes the modules and registers each
    // with AddDataModule; their own Init does not run here.
    void Init();
    // Stores the module under its GetName(); a module of the same name replaces the earlier one.
    void AddDataModule(std::unique_ptr<DataModule> dm);
    // The registered module of type T, initialised on its first request; null after an
    // error log when no module of T's name is registered.
    template <class T>
    T* GetDataModule();

    LocalModelManager localDataManager;
    std::shared_ptr<::EquipManager> EquipManager;  // null until model/ has set its factory
    std::shared_ptr<::DropManager> DropManager;    // null until model/ has set its factory
    std::map<std::string, std::unique_ptr<DataModule>> datas;
    bool isInit = false;

private:
    void BuildMissingManagers();
    DataModule* FindDataModule(const std::string& name);
};

template <class T>
T* DataManager::GetDataModule() {
    static const std::string name = DataModule::TypeName(typeid(T));
    DataModule* module = FindDataModule(name);
    if (module == nullptr) return nullptr;
    if (!module->isInit) {
        module->Init();
        module->isInit = true;
    }
    return static_cast<T*>(module);
}

// The hub's construction order and its module registry.
#include "framework/DataManager.h"

#include <utility>

using namespace engine;

namespace {

// Builds the data services from factories handed over by other layers and stores the modules by
// name. Factories and the list of live hubs are shared by the whole process: the constructor
// builds what it can and then joins that list, so a manager factory set later reaches the hub.
// Module factories are read in Init alone, so one added afterwards has no effect on that hub.
struct Factories {
    DataManager::EquipManagerFactory equipManager;
    DataManager::DropManagerFactory dropManager;
    std::vector<DataManager::DataModuleFactory> modules;
    std::vector<DataManager*> hubs;  // hubs alive, so that late factories reach them
};

Factories& GetFactories() {
    static Factories factories;
    return factories;
}

}  // namespace

DataManager::DataManager() {
    BuildMissingManagers();
    GetFactories().hubs.push_back(this);
}

DataManager::~DataManager() {
    auto& hubs = GetFactories().hubs;
    // Without this, a factory set later would call into a destroyed hub.
    std::erase(hubs, this);
}

void DataManager::BuildMissingManagers() {
    const Factories& factories = GetFactories();
    // Runs again whenever a manager factory is set, so the null tests keep managers already built.
    if (!EquipManager && factories.equipManager) EquipManager = factories.equipManager();
    if (!DropManager && factories.dropManager) DropManager = factories.dropManager();
}

void DataManager::SetEquipManagerFactory(EquipManagerFactory factory) {
    GetFactories().equipManager = std::move(factory);
    for (DataManager* hub : GetFactories().hubs) hub->BuildMissingManagers();
}

void DataManager::SetDropManagerFactory(DropManagerFactory factory) {
    GetFactories().dropManager = std::move(factory);
    for (DataManager* hub : GetFactories().hubs) hub->BuildMissingManagers();
}

void DataManager::AddDataModuleFactory(DataModuleFactory factory) {
    GetFactories().modules.push_back(std::move(factory));
}

void DataManager::ClearFactories() {
    Factories& factories = GetFactories();
    factories.equipManager = nullptr;
    factories.dropManager = nullptr;
    factories.modules.clear();
}

void DataManager::Init() {
    if (isInit) return;
    isInit = true;
    for (const DataModuleFactory& factory : GetFactories().modules) {
        if (std::unique_ptr<DataModule> module = factory()) AddDataModule(std::move(module));
    }
}

void DataManager::AddDataModule(std::unique_ptr<DataModule> dm) {
    if (!dm) return;
    std::string name = dm->GetName();
    // Destroys a module already stored under this name, so pointers GetDataModule gave out for it
    // dangle.
    datas[std::move(name)] = std::move(dm);
}

DataModule* DataManager::FindDataModule(const std::string& name) {
    // Uses find because [] would store a null module under the missing name.
    auto found = datas.find(name);
    if (found == datas.end()) {
        Log::Error("DataManager: no data module registered as {}", name);
        return nullptr;
    }
    return found->second.get();
}

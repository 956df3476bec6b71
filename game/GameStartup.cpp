// Wires the framework's start-up to the model and the run controller.
#include "game/GameStartup.h"

#include <memory>

#include "framework/DataManager.h"
#include "framework/GameApp.h"
#include "game/GameManager.h"
#include "game/ItemDataModule.h"
#include "game/MapDataModule.h"
#include "game/MapLevelDataModule.h"
#include "model/DropManager.h"
#include "model/ModelRegistration.h"
#include "model/RoleManager.h"

void InstallGameStartup() {
    static bool installed = false;
    if (installed) return;
    // Set before the work, so a later explicit call, after the one made during static
    // initialisation, adds no factory twice.
    installed = true;

    DataManager::AddDataModuleFactory([] { return std::make_unique<MapDataModule>(); });
    DataManager::AddDataModuleFactory([] { return std::make_unique<ItemDataModule>(); });
    DataManager::AddDataModuleFactory([] { return std::make_unique<MapLevelDataModule>(); });
    RegisterModelDataServices();
    DataManager::SetDropManagerFactory([] { return std::make_shared<DropManager>(); });

    // Hands over a whole set of hooks at once, each looking up its role or manager only when
    // called.
    GameApp::SetHooks({
        .initPlayerRole = [] { RoleManager::InitPlayerRoleInfo(); },
        .savePlayerRole =
            [] {
                if (RoleManager::PlayerRoleInfo) RoleManager::PlayerRoleInfo->SavePlayerInfo();
            },
        .storeQuitTime = [] { GameManager::Instance().SetQuitGame(); },
    });
}

namespace {

// The comma expression runs the installation for its effect and yields true; the constant itself
// is never read. It runs before main, in no fixed order against other files' statics.
[[maybe_unused]] const bool kGameStartupInstalled = (InstallGameStartup(), true);

}  // namespace

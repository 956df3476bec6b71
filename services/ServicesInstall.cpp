#include "services/ServicesInstall.h"

#include <any>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameHooks.h"
#include "model/ModelHooks.h"
#include "platform/maker/DesktopHost.h"
#include "platform/os/LinkOpener.h"
#include "platform/os/Packages.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/DownLoad.h"
#include "promo/util/DownLoadManager.h"
#include "promo/util/Loom.h"
#include "services/SDKManager.h"
#include "services/sdk/VostrandObject.h"
#include "services/sdk/VostrandSDK.h"

namespace {

template <typename T>
void RegisterType(const char* name) {
    engine::TypeRegistry::RegisterComponent<T, engine::Behaviour>(name, [](engine::TypeBuilder<T>&) {});
}

void RegisterComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterType<SDKManager>("SDKManager");
    RegisterType<VostrandObject>("VostrandObject");
    RegisterType<Loom>("Loom");
    RegisterType<Orbivo::DownLoad>("DownLoad");
    RegisterType<Orbivo::DownLoadManager>("DownLoadManager");
}

void LogUpgradeClick(std::string_view clickName, std::string_view key, const std::any& value) {
    const int* level = std::any_cast<int>(&value);
    if (level == nullptr) {
        engine::Log::Error("Analytics: the click {} carries a value that is not an integer; not logged",
                           clickName);
        return;
    }
    SDKManager::LogClick(std::string(clickName), std::string(key), *level);
}

}  // namespace

void InstallServices(const std::string& persistentFolder, LinkOpening links) {
    platform::InstallDesktopHost(persistentFolder);
    platform::Packages::Install(std::string(engine::Application::Identifier()), persistentFolder);
    if (links == LinkOpening::Desktop) {
        platform::LinkOpener::Install(std::make_shared<platform::DesktopLinkOpener>());
    } else {
        platform::LinkOpener::Install(std::make_shared<platform::RecordingLinkOpener>());
    }
    // The bridge looks its classes up again on next use.
    VostrandSDK::Reset();
    Orbivo::ClickHelper::Reset();
    RegisterComponentTypes();

    ModelHooks::LogClick() = &LogUpgradeClick;
    GameHooks::Current().LogByFlurry = [](std::string_view eventName, std::string_view value) {
        SDKManager::LogByFlurry(std::string(eventName), std::string(value), true);
    };
}

#include "services/ServicesInstall.h"

#include <any>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Analytics.h"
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

// Every layer's analytics events reach the maker SDK through the manager's log operations.
class SdkAnalyticsSink final : public AnalyticsSink {
public:
    void Send(const AnalyticsEvent& event) override {
        if (event.kind == AnalyticsEvent::Kind::Flurry) {
            const auto* value = std::any_cast<std::string>(&event.value);
            SDKManager::LogByFlurry(event.name, value != nullptr ? *value : std::string(), true);
            return;
        }
        const int* number = std::any_cast<int>(&event.value);
        if (number == nullptr) {
            engine::Log::Error("Analytics: the click {} carries a value that is not an integer; not logged",
                               event.name);
            return;
        }
        SDKManager::LogClick(event.name, event.key, *number);
    }
};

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

    static SdkAnalyticsSink sink;
    Analytics::InstallSink(&sink);
}

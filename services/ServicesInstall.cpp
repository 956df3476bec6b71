#include "services/ServicesInstall.h"

#include <any>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Analytics.h"
#include "platform/ads/HouseAdSdk.h"
#include "platform/maker/DesktopHost.h"
#include "platform/os/LinkOpener.h"
#include "platform/os/Packages.h"
#include "platform/recommend/DesktopRecommendService.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/DownLoad.h"
#include "promo/util/DownLoadManager.h"
#include "promo/util/Loom.h"
#include "services/MediationSDK.h"
#include "services/RewardVideoMonoObject.h"
#include "services/SDKManager.h"
#include "services/VostrandAdManager.h"
#include "services/sdk/VostrandObject.h"
#include "services/sdk/VostrandSDK.h"

namespace {

// Encoded at build time by the ad clip generator.
constexpr std::string_view kRewardClip = "Video/reward_ad.ogv";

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
    RegisterType<MediationSDK>("MediationSDK");
    RegisterType<RewardVideoMonoObject>("RewardVideoMonoObject");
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
    platform::InstallRecommendService(persistentFolder);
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

    // The house ads stand in for the mediation SDK; the SDK manager asks the ad manager.
    // The SDK's thread appends to Loom's queue until it is joined at exit, so the queue
    // is made first (and goes last).
    (void)Loom::ExecuteOnMainThreadQueue();
    platform::ads::HouseAdSettings houseAds;
    houseAds.rewardClip =
        engine::ContentPaths::Resolve(kRewardClip).value_or(std::filesystem::path(kRewardClip));
    platform::ads::InstallMediationSdk(std::make_shared<platform::ads::HouseAdSdk>(std::move(houseAds)));
    SDKManager::SetAdManager(std::make_shared<VostrandAdManagerLink>());

    static SdkAnalyticsSink sink;
    Analytics::InstallSink(&sink);
}

/*
 * Wraps host-bridge calls, the link opener and the package lookup as static functions without
 * state of their own. OpenUrl turns a store link into its web form, then offers it to the store
 * app before others. The functions that start or move activities, and the client-id lookup, catch
 * std::exception and log it, so their callers get no exception for a failed host call.
 */
#include "promo/util/OrbivoAndroidUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostClassNames.h"
#include "platform/os/LinkOpener.h"

namespace Orbivo {

using platform::HostBridge;

platform::HostObjectRef OrbivoAndroidUtil::CurrentActivity() {
    const platform::HostValue activity =
        HostBridge::GetStaticField(HostBridge::FindClass(platform::kPlayerClass), "currentActivity");
    // A field that holds no object gives a null reference instead.
    const platform::HostObjectRef* object = activity.AsObject();
    return object ? *object : nullptr;
}

std::string OrbivoAndroidUtil::RewriteStoreLink(const std::string& link) {
    if (!link.starts_with(StoreDetailsPrefix)) return link;
    // Only the prefix is exchanged: a link ending in id=a.b&x=1 keeps a.b&x=1.
    return std::string(StoreWebDetailsPrefix) + link.substr(StoreDetailsPrefix.size());
}

int OrbivoAndroidUtil::OpenUrl(const std::string& link) {
    // Rewritten first, since the check below accepts only http(s) links and a store link would
    // fail it.
    const std::string url = RewriteStoreLink(link);
    if (!platform::IsOpenableLink(url)) {
        engine::Log::Warning("OpenUrl: '{}' is not an http(s) link without blanks; not opened", url);
        return -1;
    }
    platform::LinkOpener* opener = platform::LinkOpener::Current();
    if (opener == nullptr) {
        engine::Log::Error("OpenUrl: no link opener is installed (InstallServices was not called?)");
        return -1;
    }
    // When the store app cannot take the link, or fails to open it, the next line tries again
    // without naming a package.
    if (opener->CanOpen(url, StorePackage) && opener->Open(url, StorePackage)) return 1;
    if (opener->CanOpen(url, "") && opener->Open(url, "")) return 0;
    return -1;
}

bool OrbivoAndroidUtil::IsInstalled(const std::string& packageName) {
    return !packageName.empty() && GetPackageInfo(packageName).has_value();
}

std::optional<platform::PackageInfo> OrbivoAndroidUtil::GetPackageInfo(const std::string& packageName) {
    return platform::Packages::Find(packageName);
}

std::chrono::system_clock::time_point OrbivoAndroidUtil::GetFirstInstallTime() {
    const auto own = GetPackageInfo(std::string(engine::Application::Identifier()));
    // Milliseconds are counted from the epoch: 1500 gives one and a half seconds after it.
    return std::chrono::system_clock::time_point{} +
           std::chrono::milliseconds(own ? own->firstInstallTimeMs : 0);
}

void OrbivoAndroidUtil::RunOnUiThread(const std::function<void()>& action) {
    if (action) action();
}

void OrbivoAndroidUtil::BackToHome() {
    RunOnUiThread([] {
        // Caught inside the action, because RunOnUiThread lets exceptions through.
        try {
            HostBridge::Call(CurrentActivity(), "moveTaskToBack", {true});
        } catch (const std::exception& error) {
            engine::Log::Warning("BackToHome: {}", error.what());
        }
    });
}

void OrbivoAndroidUtil::StartOrbivoActivity(const std::string& activityName) {
    try {
        HostBridge::CallStatic(HostBridge::FindClass(activityName), "startActivity",
                               {platform::HostValue(CurrentActivity()), engine::Application::Identifier()});
    } catch (const std::exception& error) {
        engine::Log::Warning("StartOrbivoActivity {}: {}", activityName, error.what());
    }
}

std::string OrbivoAndroidUtil::GetCId() {
    try {
        auto id = HostBridge::CallStatic(HostBridge::FindClass(platform::kMakerSdkClass), "getCID")
                      .AsOptionalText();
        // Missing text, empty text and a caught exception all end in the fallback below.
        if (id && !id->empty()) return *id;
    } catch (const std::exception& error) {
        engine::Log::Warning("GetCId: the client id could not be read: {}", error.what());
    }
    return "test";
}

}  // namespace Orbivo

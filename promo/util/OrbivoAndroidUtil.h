// Platform operations of the promotion library: the current activity, opening a store or
// web link, package checks and the game's first install time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/HostObject.h"
#include "platform/os/Packages.h"

namespace Orbivo {

class OrbivoAndroidUtil {
public:
    static constexpr std::string_view StoreDetailsPrefix = "market://details?id=";
    static constexpr std::string_view StoreWebDetailsPrefix =
        "https://play.google.com/store/apps/details?id=";
    static constexpr std::string_view StorePackage = "com.android.vending";

    // The activity from the player class's static field "currentActivity" (null when missing).
    static platform::HostObjectRef CurrentActivity();
    // 1 when the store app opened the link, 0 when another app did, -1 when none could.
    static int OpenUrl(const std::string& link);
    static bool IsInstalled(const std::string& packageName);
    static std::optional<platform::PackageInfo> GetPackageInfo(const std::string& packageName);
    // The game's first install time; the epoch when it is unknown.
    static std::chrono::system_clock::time_point GetFirstInstallTime();
    // The desktop has no separate UI thread: the action runs at once.
    static void RunOnUiThread(const std::function<void()>& action);
    static void BackToHome();
    static void StartOrbivoActivity(const std::string& activityName);
    // The maker SDK's client id, or "test" when it gives none.
    static std::string GetCId();

    // The store app's details link rewritten to the store's web page for the same package.
    static std::string RewriteStoreLink(const std::string& link);
};

}  // namespace Orbivo

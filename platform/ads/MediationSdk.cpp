/*
 * Keeps the one installed SDK for the whole program; installing another shuts the old one down
 * first, and a shutdown alone leaves it installed.
 */
#include "platform/ads/MediationSdk.h"

namespace platform::ads {

namespace {

std::shared_ptr<MediationSdk>& Installed() {
    static std::shared_ptr<MediationSdk> sdk;
    return sdk;
}

}  // namespace

void InstallMediationSdk(std::shared_ptr<MediationSdk> sdk) {
    ShutdownMediationSdk();
    Installed() = std::move(sdk);
}

MediationSdk* InstalledMediationSdk() {
    return Installed().get();
}

void ShutdownMediationSdk() {
    if (Installed()) Installed()->Shutdown();
}

}  // namespace platform::ads

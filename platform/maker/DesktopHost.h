// Installs the desktop host: the Android containers, the maker SDK stand-in, the
// promotion library's log utility and the game's player class with its current activity,
// all registered with the host bridge. Called once by the runners (through the services'
// install call) and by tests, before the first scene loads.
#pragma once

#include <memory>
#include <string>

#include "platform/host/HostClass.h"
#include "platform/host/HostClassNames.h"
#include "platform/maker/DesktopMakerSdk.h"

namespace platform {

struct DesktopHost {
    std::shared_ptr<MakerStore> store;
    std::shared_ptr<DesktopMakerSdk> makerSdk;
};

// `persistentFolder` holds the maker database and the local cloud attributes (empty: memory only).
DesktopHost InstallDesktopHost(const std::string& persistentFolder);
// The host installed last (empty before the first install).
[[nodiscard]] const DesktopHost& CurrentDesktopHost();

}  // namespace platform

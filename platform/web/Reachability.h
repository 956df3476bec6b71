// Whether the internet can be reached, on the desktop judged from the network
// interfaces: one that is up, not the loopback, with an IPv4 or IPv6 address. Tests and
// benchmarks script the answer. Main thread.
#pragma once

#include <optional>

namespace platform {

class Reachability {
public:
    [[nodiscard]] static bool IsInternetReachable();
    // A fixed answer in place of the interfaces; nullopt goes back to them.
    static void SetScripted(std::optional<bool> reachable);
    [[nodiscard]] static bool InterfacesReachable();
};

}  // namespace platform

/*
 * Gives the scripted answer when one is set, and otherwise walks the interface list, read afresh
 * on each call.
 */
#include "platform/web/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

namespace {

std::optional<bool>& Scripted() {
    static std::optional<bool> scripted;
    return scripted;
}

}  // namespace

bool Reachability::IsInternetReachable() {
    // Tests whether a value is set, not what it is, so a scripted false also overrides the
    // interfaces.
    return Scripted() ? *Scripted() : InterfacesReachable();
}

void Reachability::SetScripted(std::optional<bool> reachable) {
    Scripted() = reachable;
}

bool Reachability::InterfacesReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, so it is skipped before the family
        // is read.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        reachable = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) &&
                    !(entry->ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return reachable;
}

}  // namespace platform

// The desktop stand-in for the promotion library's Java log utility: a click record
// (LogEvent with a bundle) and a click time (RecordClickTime) each become a row of the
// maker database. The installed-packages entry of a record is always stored empty: the
// list of a player's packages is a fingerprint and has no place on the desktop.
#pragma once

#include <memory>

#include "platform/host/HostClass.h"
#include "platform/host/HostClassNames.h"
#include "platform/maker/MakerStore.h"

namespace platform {

inline constexpr std::string_view kInstalledPackagesKey = "installed_pkg_s";

class DesktopLogUtil final : public HostClass {
public:
    explicit DesktopLogUtil(std::shared_ptr<MakerStore> store) : m_store(std::move(store)) {}
    HostValue CallStatic(std::string_view method, std::span<const HostValue> args) override;
    [[nodiscard]] std::string_view Name() const override { return kLogUtilClass; }

private:
    std::shared_ptr<MakerStore> m_store;
};

}  // namespace platform

// The desktop stand-in for the maker's Java SDK class: it accepts the static calls the
// game makes, writes every log call as a row of the maker database, and answers the
// queries (client id, consent, territory, channel, cloud attributes). Nothing leaves the
// machine. It never throws for a known call; an unknown method or a wrong argument list
// throws the host's own error, as the real class would.
#pragma once

#include <memory>
#include <string>

#include "platform/host/HostClass.h"
#include "platform/host/HostClassNames.h"
#include "platform/maker/CloudAttributes.h"
#include "platform/maker/MakerStore.h"

namespace platform {

class DesktopMakerSdk final : public HostClass {
public:
    static constexpr std::string_view kChannel = "desktop";
    static constexpr std::string_view kConsentSource = "granted by the game, no prompt";

    DesktopMakerSdk(std::shared_ptr<MakerStore> store, CloudAttributes cloud);

    HostValue CallStatic(std::string_view method, std::span<const HostValue> args) override;
    [[nodiscard]] std::string_view Name() const override { return kMakerSdkClass; }

    // The region that decides isEurope, kept in the maker database (empty: the locale's).
    void SetTerritory(std::string_view region);
    [[nodiscard]] MakerStore& Store() { return *m_store; }
    [[nodiscard]] CloudAttributes& Cloud() { return m_cloud; }

private:
    std::shared_ptr<MakerStore> m_store;
    CloudAttributes m_cloud;
    std::string m_clientId;
};

// The arguments of a call as the JSON array a log row keeps (bundles and maps as objects).
[[nodiscard]] std::string ArgumentsJson(std::span<const HostValue> args);

}  // namespace platform

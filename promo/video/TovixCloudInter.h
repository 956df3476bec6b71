// The game's object behind the recommendation service's callback interface. The service
// calls it on one of its own threads; it only queues the list refresh for the main thread.
#pragma once

#include "platform/host/HostObject.h"

namespace Orbivo {

class TovixCloudInter final : public platform::HostObject {
public:
    static constexpr std::string_view InterfaceName = "org.dunmarrow.recommend.inter.TovixCloudInter";

    TovixCloudInter() : HostObject(std::string(InterfaceName)) {}
    // getTovixinfoState(boolean hasData): any thread.
    platform::HostValue Call(std::string_view method, std::span<const platform::HostValue> args) override;
};

}  // namespace Orbivo

/*
 * Answers the service's state callback: a true flag queues a list refresh through Loom, a false
 * one does nothing, and other method names go to the base class.
 */
#include "promo/video/TovixCloudInter.h"

#include "promo/util/Loom.h"
#include "promo/video/VideoManager.h"

namespace Orbivo {

platform::HostValue TovixCloudInter::Call(std::string_view method,
                                          std::span<const platform::HostValue> args) {
    if (method != "getTovixinfoState") return HostObject::Call(method, args);
    platform::RequireArguments(method, args, {platform::HostValue::Kind::Bool});
    if (*args[0].As<bool>()) Loom::ExecuteOnMainThread([] { VideoManager::GetVideo(); });
    return {};
}

}  // namespace Orbivo

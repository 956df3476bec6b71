/*
 * Checks the arguments of two static calls and appends each call as a JSON row to the shared
 * store, passing the record of LogEvent through a filter first.
 */
#include "platform/maker/DesktopLogUtil.h"

#include <vector>

#include "platform/host/AndroidObjects.h"
#include "platform/maker/DesktopMakerSdk.h"

namespace platform {

namespace {

// A copy of the record with the installed packages blanked.
HostValue WithoutInstalledPackages(const HostValue& record) {
    // A value that is no object gives a null pointer here, which dynamic_cast keeps null, so the
    // record is returned unchanged.
    const auto* bundle =
        dynamic_cast<const HostBundle*>(record.AsObject() ? record.AsObject()->get() : nullptr);
    if (bundle == nullptr || bundle->Find(kInstalledPackagesKey) == nullptr) return record;
    // The entries go into a new bundle so that the caller's own keeps its package list; the key
    // stays, with an empty string as its value.
    auto copy = std::make_shared<HostBundle>();
    for (const auto& [key, value] : bundle->Entries()) {
        copy->Put(key, key == kInstalledPackagesKey ? HostValue(std::string()) : value);
    }
    return HostValue(HostObjectRef(copy));
}

}  // namespace

HostValue DesktopLogUtil::CallStatic(std::string_view method, std::span<const HostValue> args) {
    using Kind = HostValue::Kind;
    if (method == "LogEvent") {
        RequireArguments(method, args, {Kind::Object});
        const HostValue stored[] = {WithoutInstalledPackages(args[0])};
        m_store->AppendEvent(Name(), method, ArgumentsJson(stored));
        return {};
    }
    if (method == "RecordClickTime") {
        RequireArguments(method, args, {Kind::String, Kind::Int32});
        m_store->AppendEvent(Name(), method, ArgumentsJson(args));
        return {};
    }
    ThrowNoSuchMethod(Name(), method, args.size());
}

}  // namespace platform

/*
 * Turns promotion events into Android bundles and passes them to a Java log class through the host
 * bridge. LogEvent collects the name, the type and the texts that are present into a table, and
 * CreateAndroidBundleObject converts that table by value kind. LogEvent and RecordClickTime share
 * one class handle, looked up on first use, and both do nothing when the class is missing.
 */
#include "promo/util/ClickHelper.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/host/HostBridge.h"
#include "services/sdk/VostrandUmbrixSDKCore.h"

namespace Orbivo {

namespace {

using platform::HostBridge;
using platform::HostValue;
using Kind = HostValue::Kind;

// `looked` is kept apart from the handle so that a failed lookup is remembered too and not
// repeated on each event.
struct LogUtilHandle {
    bool looked = false;
    platform::HostClassRef handle;
};

// The one instance for the process, created on the first call.
LogUtilHandle& Handle() {
    static LogUtilHandle handle;
    return handle;
}

}  // namespace

std::string_view ClickTypeName(ClickHelper::ClickType type) {
    switch (type) {
        case ClickHelper::ClickType::Unknown:
            return "Unknown";
        case ClickHelper::ClickType::Orbivo:
            return "Orbivo";
        case ClickHelper::ClickType::Tovix:
            return "Tovix";
        case ClickHelper::ClickType::Splash:
            return "Splash";
    }
    // Reached only by a number cast to the enum that matches none of its values.
    return "Unknown";
}

const platform::HostClassRef& ClickHelper::YevoLogUtil() {
    LogUtilHandle& handle = Handle();
    if (!handle.looked) {
        // Set before the lookup, so the bridge is asked once until Reset.
        handle.looked = true;
        handle.handle = HostBridge::FindClass(YevoLogUtilName);
    }
    return handle.handle;
}

void ClickHelper::Reset() {
    // References handed out by YevoLogUtil point into this same object, so they see the emptied
    // handle as well.
    Handle() = {};
}

void ClickHelper::LogEvent(const std::string& name, const Text& title, const Text& packageName,
                           const Text& gameLabel, const Text& if_gpstore, const Text& installed_pkg,
                           const Text& pageName) {
    // The type follows from the name here; the other overload lets the caller choose it.
    LogEvent(name, getClickType(name), title, packageName, gameLabel, if_gpstore, installed_pkg, pageName);
}

void ClickHelper::LogEvent(const std::string& name, ClickType type, const Text& title,
                           const Text& packageName, const Text& gameLabel, const Text& if_gpstore,
                           const Text& installed_pkg, const Text& pageName) {
    Hashtable record = {{std::string(XGAME_PROMOTE_NAME_STRING), name},
                        {std::string(XGAME_PROMOTE_TYPE_STRING), ClickTypeName(type)}};
    // Holds pointers to the parameters to avoid copying the texts; they stay valid for the length
    // of this call.
    const std::pair<std::string_view, const Text*> optional[] = {
        {XGAME_PROMOTE_GAME_LABEL_STRING, &gameLabel},        {XGAME_PROMOTE_TITLE_STRING, &title},
        {XGAME_PROMOTE_TARGET_PKG_NAME_STRING, &packageName}, {XGAME_PROMOTE_IF_GPSTORE_STRING, &if_gpstore},
        {XGAME_PROMOTE_INSTALLED_PKG_STRING, &installed_pkg}, {XGAME_PROMOTE_PAGE_NAME_STRING, &pageName}};
    for (const auto& [key, value] : optional) {
        // An absent text adds no key, whereas an empty one is present and is sent as an empty
        // string.
        if (value->has_value()) record.emplace_back(std::string(key), **value);
    }
    // The bundle is built only when there is a class to receive it.
    if (const auto& logUtil = YevoLogUtil()) {
        HostBridge::CallStatic(logUtil, "LogEvent", {CreateAndroidBundleObject(record)});
    }
}

ClickHelper::ClickType ClickHelper::getClickType(const std::optional<std::string>& name) {
    // Guards the four-character comparison below; an absent or shorter name has no type.
    if (!name || name->size() < 4) return ClickType::Unknown;
    // The first digit after "qj_" selects the type: "qj_30003" gives "qj_3" and so Splash, while
    // "qj_40001" matches nothing and gives Unknown.
    const std::string_view head = std::string_view(*name).substr(0, 4);
    if (head == "qj_1") return ClickType::Orbivo;
    if (head == "qj_2") return ClickType::Tovix;
    if (head == "qj_3") return ClickType::Splash;
    return ClickType::Unknown;
}

void ClickHelper::RecordClickTime(const std::string& packageName, int32_t promoteType) {
    const auto& logUtil = YevoLogUtil();
    if (!logUtil) return;
    // A failed record must not stop the caller: SplashHelper::OnClick opens the link after this
    // call.
    try {
        HostBridge::CallStatic(logUtil, "RecordClickTime", {packageName, promoteType});
    } catch (const std::exception& error) {
        engine::Log::Warning("ClickHelper: the click time of {} was not recorded: {}", packageName,
                             error.what());
    }
}

platform::HostObjectRef ClickHelper::CreateAndroidBundleObject(const Hashtable& table) {
    platform::HostObjectRef bundle = HostBridge::NewObject(PackageBundle);
    for (const auto& [key, value] : table) {
        switch (value.GetKind()) {
            case Kind::String:
                HostBridge::Call(bundle, "putString", {key, value});
                break;
            case Kind::Int32:
                // Widened to 64 bits because putLong takes a Java long, which has that size.
                HostBridge::Call(bundle, "putLong", {key, int64_t{*value.As<int32_t>()}});
                break;
            case Kind::Int64:
                HostBridge::Call(bundle, "putLong", {key, value});
                break;
            case Kind::Float:
                // Widened likewise, since putDouble takes a Java double.
                HostBridge::Call(bundle, "putDouble", {key, double{*value.As<float>()}});
                break;
            case Kind::Double:
                HostBridge::Call(bundle, "putDouble", {key, value});
                break;
            case Kind::Bool:
                HostBridge::Call(bundle, "putBoolean", {key, value});
                break;
            default:
                // One unsupported value gives up the whole bundle, including the entries already
                // put in.
                throw std::invalid_argument(std::string(VostrandUmbrixSDKCore::kUnsupportedValue) + key);
        }
    }
    return bundle;
}

}  // namespace Orbivo

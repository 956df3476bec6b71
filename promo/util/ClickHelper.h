// The promotion click log: one record per click, sent to the promotion library's Java log
// utility as an Android parameter bundle, and the click-time record of a tapped promotion.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/HostClass.h"
#include "services/sdk/VostrandTables.h"

namespace Orbivo {

class ClickHelper {
public:
    enum class ClickType { Unknown = 0, Orbivo = 1, Tovix = 2, Splash = 3 };

    static constexpr std::string_view _10001 = "qj_10001";
    static constexpr std::string_view _10002 = "qj_10002";
    static constexpr std::string_view _10003 = "qj_10003";
    static constexpr std::string_view _10004 = "qj_10004";
    static constexpr std::string_view _1001x = "qj_1001";
    static constexpr std::string_view _20001 = "qj_20001";
    static constexpr std::string_view _20002 = "qj_20002";
    static constexpr std::string_view _20003 = "qj_20003";
    static constexpr std::string_view _20004 = "qj_20004";
    static constexpr std::string_view _20005 = "qj_20005";
    static constexpr std::string_view _20006 = "qj_20006";
    static constexpr std::string_view _30001 = "qj_30001";
    static constexpr std::string_view _30002 = "qj_30002";
    static constexpr std::string_view _30003 = "qj_30003";
    static constexpr std::string_view _30004 = "qj_30004";
    static constexpr std::string_view _30005 = "qj_30005";
    static constexpr std::string_view _40001 = "qj_40001";
    static constexpr std::string_view _40002 = "qj_40002";
    static constexpr std::string_view _40003 = "qj_40003";

    static constexpr std::string_view XGAME_PROMOTE_NAME_STRING = "name_s";
    static constexpr std::string_view XGAME_PROMOTE_TYPE_STRING = "type_s";
    static constexpr std::string_view XGAME_PROMOTE_TITLE_STRING = "title_s";
    static constexpr std::string_view XGAME_PROMOTE_TARGET_PKG_NAME_STRING = "target_pkg_name_s";
    static constexpr std::string_view XGAME_PROMOTE_GAME_LABEL_STRING = "game_label_s";
    static constexpr std::string_view XGAME_PROMOTE_IF_GPSTORE_STRING = "if_gpstore_s";
    static constexpr std::string_view XGAME_PROMOTE_INSTALLED_PKG_STRING = "installed_pkg_s";
    static constexpr std::string_view XGAME_PROMOTE_PAGE_NAME_STRING = "page_name_s";
    static constexpr std::string_view XGAME_PROMOTE_INSTALL_NUM_INT = "install_num_l";
    static constexpr int32_t XGAME_PROMOTE = 84039029;

    static constexpr std::string_view PackageBundle = "android.os.Bundle";
    static constexpr std::string_view YevoLogUtilName = "org.dunmarrow.recommend.cloudv5.YevoLogUtil";
    // The log utility's class handle, looked up on first use (null when the class is missing).
    static const platform::HostClassRef& YevoLogUtil();
    // Forgets the handle (tests, after the host bridge was set up anew).
    static void Reset();

    using Text = std::optional<std::string>;
    static void LogEvent(const std::string& name, const Text& title = {}, const Text& packageName = {},
                         const Text& gameLabel = {}, const Text& if_gpstore = {},
                         const Text& installed_pkg = {}, const Text& pageName = {});
    static void LogEvent(const std::string& name, ClickType type, const Text& title, const Text& packageName,
                         const Text& gameLabel, const Text& if_gpstore, const Text& installed_pkg,
                         const Text& pageName);
    static ClickType getClickType(const std::optional<std::string>& name);
    // promoteType: 1 for a video-card tap, 2 for a splash tap. Every error is swallowed.
    static void RecordClickTime(const std::string& packageName, int32_t promoteType);
    // Texts with putString, integers with putLong, reals with putDouble, flags with
    // putBoolean; anything else throws std::invalid_argument naming the key.
    static platform::HostObjectRef CreateAndroidBundleObject(const Hashtable& table);
};

[[nodiscard]] std::string_view ClickTypeName(ClickHelper::ClickType type);

}  // namespace Orbivo

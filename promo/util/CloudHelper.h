// Typed reads of the cloud attributes that drive every promotion feature, and the table
// of their key names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orbivo {

// Gives promotion code one place to name and read its remote settings. A caller passes one of the
// constants with a default to GetString, GetInt or GetBool, and the getter hands both to the SDK.
// The class keeps no state of its own, so each call asks the SDK again. GetBool is built on
// GetInt, so a stored 2 reads as false even when the default is true.
class CloudHelper {
public:
    // The text is what the SDK is asked for, so changing it reads a different attribute, while the
    // constant's name matters only to the C++ code that uses it.
    static constexpr std::string_view PROMOTE_GAME_SPLASH_PIC_URL_540_960 = "iacD45P";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_PIC_URL_720_1280 = "CG9LCNz";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_PIC_URL_1080_1920 = "tPZ7Kep";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_BTN_URL = "jHli37e";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_LOAD_ENABLE = "BGPbFy";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_SHOW_ENABLE = "UPYiRXX";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_SHOWTIME = "AaBqUlG";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_SHOW_INTERVAL = "qPeOODE";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_SHOW_TIMES = "xPwhGMC";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_LABEL_NUM = "EHEn37U";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_PACKAGE = "MaUZDJ0";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_PKG_URL = "AHrFuup";
    static constexpr std::string_view PROMOTE_GAME_SPLASH_DISTANCE = "ZaCzhcw";
    // The order of the table has no effect on any read; this key simply stands apart from the
    // other TOVIX ones further down.
    static constexpr std::string_view PROMOTE_GAME_TOVIX_VIDEO_COORD = "JHrhRSq";
    static constexpr std::string_view PROMOTE_GAME_YSAD_ENABLE = "zGtGVen";
    static constexpr std::string_view PROMOTE_GAME_YSAD_PACKAGE = "uGbQeaR";
    static constexpr std::string_view PROMOTE_GAME_YSAD_PKG_URL_FORMAT = "3GNUX7P";
    static constexpr std::string_view PROMOTE_GAME_YSAD_PKG_URL_CHANNEL = "ma3ncA9";
    static constexpr std::string_view PROMOTE_GAME_YSAD_VIDEO_URL = "lahpLqo";
    static constexpr std::string_view PROMOTE_GAME_YSAD_TEXT_TITLE = "bGea8Qe";
    static constexpr std::string_view PROMOTE_GAME_YSAD_IMAGE_URL = "ZHAN95a";
    static constexpr std::string_view PROMOTE_GAME_YSAD_SHOW_INTERVAL = "MH1X53W";
    // Keys differ in length, six characters here and seven in the line above, so code must not
    // rely on a fixed size.
    static constexpr std::string_view PROMOTE_GAME_YSAD_VIDEO_COORD = "wUzTN9";
    // The spelling LABLE is part of the constant's name, here and in the TOVIX counterpart, so
    // uses have to repeat it.
    static constexpr std::string_view PROMOTE_GAME_YSAD_LABLE_NUM_NEW = "VHYvCFG";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_ENABLE = "1HxnQcG";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_TEXT_TITLE = "lHcAe5c";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_VIDEO_URL = "0FkZBB";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_PKG_URL = "XeKiyw";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_PKG_URL_FORMAT = "kPMmyZS";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_PKG_URL_CHANNEL = "EhXhDN";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_LABLE_NUM_NEW = "8aQYVAN";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_SHOW_INTERVAL = "maHd2l4";
    static constexpr std::string_view PROMOTE_GAME_TOVIX_PACKAGE = "AHBJfm7";
    static constexpr std::string_view GAME_MODULE_NAME = "g_trade_game_app_v1";
    static constexpr std::string_view PROMOTE_MODULE_NAME = "game_promote";

    // The attribute's text as the SDK answers it (nothing when absent).
    static std::optional<std::string> GetString(std::string_view key, const std::string& defaultValue = {});
    // The default when the value is absent or not a whole integer.
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    // Only the value 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue);
};

}  // namespace Orbivo

// The Java class names the game and the desktop host agree on.
#pragma once

#include <string_view>

namespace platform {

inline constexpr std::string_view kMakerSdkClass = "com.vostrand.library.VostrandSDK";
inline constexpr std::string_view kLogUtilClass = "org.dunmarrow.recommend.cloudv5.YevoLogUtil";
// The game's player class, whose static field "currentActivity" is the running activity.
inline constexpr std::string_view kPlayerClass = "com.vostrand.volleyknight.GamePlayer";
inline constexpr std::string_view kActivityClass = "android.app.Activity";

}  // namespace platform

/*
 * Decides whether the promotional splash may show and fetches its pictures ahead of time. Decide
 * reads the cloud settings, queues missing pictures, then passes through consent, install age,
 * switch, interval and daily maximum, and returns early with what it has gathered when one of them
 * refuses. CountShow writes the count and time that later decisions read, so it has to be called
 * for each real show. Show times are local wall-clock times held in system_clock points, while the
 * install age is measured in UTC.
 */
#include "promo/splash/SplashDecision.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameContext.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/save/PlayerData.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/CloudHelper.h"
#include "promo/util/DownLoad.h"
#include "promo/util/OrbivoAndroidUtil.h"
#include "promo/util/Utils.h"
#include "promo/util/WallClock.h"
#include "services/sdk/VostrandSDK.h"

namespace Orbivo {

namespace {

using Clock = std::chrono::system_clock;
using std::chrono::days;
using std::chrono::minutes;

// Kept for the world once read, as the promoted package is.
engine::ContextField<std::optional<std::string>> s_packageName;

std::string InPersistentFolder(std::string_view file) {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / file).string();
}

std::chrono::year_month_day DateOf(Clock::time_point local) {
    return std::chrono::year_month_day{std::chrono::floor<days>(local)};
}

}  // namespace

// Expects an address and an MD5 joined by "&". No value, or one without "&", gives an empty
// picture without a warning. A bad MD5 is logged and may leave url filled, so callers must test
// hasTwoParts and not url.
SplashPicture SplashPicture::Parse(const std::optional<std::string>& value) {
    SplashPicture picture;
    if (!value || value->find('&') == std::string::npos) return picture;
    auto [url, md5] = Util::Utils::SplitAddressAndMd5(*value);
    const auto normalised = Util::Utils::NormalisedMd5(md5);
    picture.url = std::move(url);
    if (!normalised || picture.url.empty()) {
        engine::Log::Warning("Splash: the picture value '{}' has no address and MD5 of 32 hexadecimal digits",
                             *value);
        return picture;
    }
    picture.md5 = *normalised;
    picture.hasTwoParts = true;
    return picture;
}

std::string SplashDecision::SplashPath() {
    return InPersistentFolder(SplashFile);
}

std::string SplashDecision::ButtonPath() {
    return InPersistentFolder(ButtonFile);
}

SplashPicture SplashDecision::SplashValue() {
    const int width = engine::Screen::Width();
    // The picture size follows the screen width: 719 takes the 540 picture, 720 to 1079 the 720
    // one, and 1080 or more the 1080 one.
    const std::string_view key = width < 720    ? CloudHelper::PROMOTE_GAME_SPLASH_PIC_URL_540_960
                                 : width < 1080 ? CloudHelper::PROMOTE_GAME_SPLASH_PIC_URL_720_1280
                                                : CloudHelper::PROMOTE_GAME_SPLASH_PIC_URL_1080_1920;
    return SplashPicture::Parse(CloudHelper::GetString(key));
}

SplashPicture SplashDecision::ButtonValue() {
    return SplashPicture::Parse(CloudHelper::GetString(CloudHelper::PROMOTE_GAME_SPLASH_BTN_URL));
}

// hasTwoParts is tested first, so the file check runs only with a well-formed MD5.
bool SplashDecision::IsValid(const SplashPicture& picture, const std::string& path) {
    return picture.hasTwoParts && Util::Utils::FileExists(path, picture.md5);
}

std::optional<std::string> SplashDecision::GetPackageName() {
    std::optional<std::string>& kept = s_packageName.Get();
    // Only a value that is present is kept: while the setting is absent, each call asks again, and
    // once found it stays the same even if the cloud value changes. The label and the link are
    // read afresh each time.
    if (!kept) kept = CloudHelper::GetString(CloudHelper::PROMOTE_GAME_SPLASH_PACKAGE);
    return kept;
}

std::optional<std::string> SplashDecision::GetLabel() {
    return CloudHelper::GetString(CloudHelper::PROMOTE_GAME_SPLASH_LABEL_NUM);
}

std::optional<std::string> SplashDecision::GetClickLink() {
    return CloudHelper::GetString(CloudHelper::PROMOTE_GAME_SPLASH_PKG_URL);
}

int SplashDecision::GetButtonMarginBottom() {
    return CloudHelper::GetInt(CloudHelper::PROMOTE_GAME_SPLASH_DISTANCE, 180);
}

void SplashDecision::DownloadPicture(const std::string& path, const SplashPicture& picture,
                                     bool logCompletion) {
    DownLoad::DownloadTask task;
    task.FilePath = path;
    task.Url = picture.url;
    task.Md5 = picture.md5;
    if (logCompletion) {
        // Package and label are read when the download completes, not when it is queued.
        task.OnDownloadComplete = [](DownLoad::DownloadTask&) {
            ClickHelper::LogEvent(std::string(ClickHelper::_30005), ClickHelper::ClickType::Splash, {},
                                  GetPackageName(), GetLabel(), {}, {}, {});
        };
    }
    // A failure needs no handling here: the picture stays invalid, so a later Decide can queue it
    // again.
    task.OnDownloadFailed = [](DownLoad::DownloadTask&) {};
    DownLoad::Instance()->AddDownLoadTask(std::move(task));
}

// Writes the fixed form that ParseShowTime reads back: 9 March 2024, 7:05:02 becomes "03/09/2024
// 07:05:02", 19 characters. No zone conversion takes place, so the caller passes local time.
std::string SplashDecision::FormatShowTime(Clock::time_point local) {
    const auto day = std::chrono::floor<days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(local - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::optional<Clock::time_point> SplashDecision::ParseShowTime(std::string_view text) {
    unsigned month = 0, day = 0;
    int year = 0, hours = 0, mins = 0, secs = 0;
    char tail = 0;
    const std::string copy(text);
    // The final %c must find nothing: "3/09/2024 07:05:02x" also has 19 characters, but it fills
    // seven fields instead of six and is refused.
    if (copy.size() != 19 || std::sscanf(copy.c_str(), "%2u/%2u/%4d %2d:%2d:%2d%c", &month, &day, &year,
                                         &hours, &mins, &secs, &tail) != 6) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // The widths in the scan limit digits, not values. "02/30/2024" fails date.ok(), and the tests
    // below zero are needed because %2d accepts a sign, as in "-1".
    if (!date.ok() || hours > 23 || mins > 59 || secs > 59 || hours < 0 || mins < 0 || secs < 0) {
        return std::nullopt;
    }
    return std::chrono::sys_days(date) + std::chrono::hours(hours) + minutes(mins) +
           std::chrono::seconds(secs);
}

// Both entries belong together: Decide uses the time for the interval and the change of date, and
// the count for the daily maximum.
void SplashDecision::CountShow() {
    PlayerData::SetInt(SplashShowTimesKey, PlayerData::GetInt(SplashShowTimesKey, 0) + 1);
    PlayerData::SetString(SplashLastShowTimeKey, FormatShowTime(WallClock::NowLocal()));
}

// Each early return leaves show unset but hands back the validity and download state found so far.
// The order matters: pictures come first, so they are fetched even on a launch that a later step
// refuses.
SplashDecision::Outcome SplashDecision::Decide(Form form, bool splashDownloading) {
    Outcome outcome;
    outcome.splashDownloading = splashDownloading;

    // 1. The pictures, and their downloads for the next launch.
    const SplashPicture splash = SplashValue();
    const SplashPicture button = ButtonValue();
    outcome.splashValid = IsValid(splash, SplashPath());
    outcome.buttonValid = IsValid(button, ButtonPath());
    const bool loadEnabled = CloudHelper::GetBool(CloudHelper::PROMOTE_GAME_SPLASH_LOAD_ENABLE, false);
    const auto package = GetPackageName();
    // Nothing is fetched under this switch for a game that is already installed.
    if (loadEnabled && !OrbivoAndroidUtil::IsInstalled(package.value_or(""))) {
        if (!outcome.splashValid && splash.hasTwoParts) {
            // Recorded in the outcome so that step 8 refuses the picture during this launch.
            outcome.splashDownloading = true;
            DownloadPicture(SplashPath(), splash, true);
        }
        if (form == Form::Scene && !outcome.buttonValid && button.hasTwoParts) {
            DownloadPicture(ButtonPath(), button, false);
        }
    }
    // The overlay's button picture is fetched regardless of the load switch and of the installed
    // game. The form separates this case from the one above, so one call queues the button at most
    // once.
    if (form == Form::Overlay && !outcome.buttonValid && button.hasTwoParts) {
        DownloadPicture(ButtonPath(), button, false);
    }

    // 2. Consent, asked again at every launch until it passes once.
    if (form == Form::Scene && !PlayerData::HasKey(GdprKey)) {
        // Returning before the key is written is what makes the question come back. Outside Europe
        // the step passes at once and the key is stored as well.
        if (VostrandSDK::IsEurope() && !VostrandSDK::IsPersonalizedAdAgree()) return outcome;
        PlayerData::SetInt(GdprKey, 1);
    }

    // 3. Never within the first day of the installation (both sides in UTC).
    if (WallClock::NowUtc() - OrbivoAndroidUtil::GetFirstInstallTime() < days(1)) return outcome;

    // 4. The switch and the stay time.
    outcome.stayTime = CloudHelper::GetInt(CloudHelper::PROMOTE_GAME_SPLASH_SHOWTIME, 8);
    if (!CloudHelper::GetBool(CloudHelper::PROMOTE_GAME_SPLASH_SHOW_ENABLE, false) || outcome.stayTime <= 0) {
        return outcome;
    }

    // 5. The interval since the last show, and the daily count of a new calendar date.
    const int interval = CloudHelper::GetInt(CloudHelper::PROMOTE_GAME_SPLASH_SHOW_INTERVAL, 180);
    const auto now = WallClock::NowLocal();
    if (PlayerData::HasKey(SplashLastShowTimeKey)) {
        const auto last = ParseShowTime(PlayerData::GetString(SplashLastShowTimeKey));
        if (last) {
            // With 180 minutes and a last show at 10:00, 12:59 is refused and 13:00 passes. An
            // interval of zero or less turns this check off.
            if (interval > 0 && now - *last < minutes(interval)) return outcome;
            // Reached only after the interval has passed: following a show at 23:30, a launch at
            // 00:30 is refused with the old count intact, and one at 02:30 resets it to 0.
            if (DateOf(now) != DateOf(*last)) PlayerData::SetInt(SplashShowTimesKey, 0);
        }
    }

    // 6. The daily maximum.
    const int maxTimes = CloudHelper::GetInt(CloudHelper::PROMOTE_GAME_SPLASH_SHOW_TIMES, 2);
    // With a maximum of 2, counts 0 and 1 pass and 2 is refused. Zero or less means no limit.
    if (maxTimes > 0 && PlayerData::GetInt(SplashShowTimesKey, 0) >= maxTimes) return outcome;

    // 7. The label that every later splash log carries.
    outcome.label = GetLabel();
    // Logged before the picture is judged, so this event can occur without a show.
    ClickHelper::LogEvent(std::string(ClickHelper::_30001), {}, package, outcome.label);

    // 8. Only a picture verified before this launch is shown.
    outcome.show = outcome.splashValid && !outcome.splashDownloading;
    return outcome;
}

}  // namespace Orbivo

// The one decision behind both forms of the sponsored splash (the first scene and the
// in-game overlay): the picture check and its downloads, the consent gate (scene form
// only), the install age, the switch and stay time, the pacing by interval and by day,
// and the label. Every time is read from WallClock, so tests script the calendar.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Orbivo {

// A cloud picture value: "address&md5". It counts only with both parts and an MD5 of 32
// hexadecimal digits; anything else is never downloaded and never valid.
struct SplashPicture {
    std::string url;
    std::string md5;  // lower case
    bool hasTwoParts = false;

    static SplashPicture Parse(const std::optional<std::string>& value);
};

class SplashDecision {
public:
    enum class Form { Scene, Overlay };

    static constexpr std::string_view SplashShowTimesKey = "splash_show_times";
    static constexpr std::string_view SplashLastShowTimeKey = "splash_last_show_time";
    static constexpr std::string_view GdprKey = "agree_gdpr";
    static constexpr std::string_view SplashFile = "splash.png";
    static constexpr std::string_view ButtonFile = "button.png";

    struct Outcome {
        bool show = false;
        int stayTime = 0;
        bool splashValid = false;
        bool buttonValid = false;
        bool splashDownloading = false;  // a splash picture download was queued
        std::optional<std::string> label;
    };

    // Runs the steps for `form`. A splash download queued earlier in the process counts
    // through `splashDownloading`.
    static Outcome Decide(Form form, bool splashDownloading);

    // The two cached files in the persistent data folder.
    [[nodiscard]] static std::string SplashPath();
    [[nodiscard]] static std::string ButtonPath();

    // The picture value for this screen's width, and the button's.
    [[nodiscard]] static SplashPicture SplashValue();
    [[nodiscard]] static SplashPicture ButtonValue();
    // The file exists with exactly the value's MD5.
    [[nodiscard]] static bool IsValid(const SplashPicture& picture, const std::string& path);

    // Counts one show: the daily count and the time of this show.
    static void CountShow();

    // "MM/dd/yyyy HH:mm:ss" of a local time, and back (nothing for any other text).
    [[nodiscard]] static std::string FormatShowTime(std::chrono::system_clock::time_point local);
    [[nodiscard]] static std::optional<std::chrono::system_clock::time_point> ParseShowTime(
        std::string_view text);

    // Queues a picture download into `path`, verified against the value's MD5.
    static void DownloadPicture(const std::string& path, const SplashPicture& picture, bool logCompletion);

    // The promoted package, read once and kept once it is not absent.
    [[nodiscard]] static std::optional<std::string> GetPackageName();
    [[nodiscard]] static std::optional<std::string> GetLabel();
    [[nodiscard]] static std::optional<std::string> GetClickLink();
    [[nodiscard]] static int GetButtonMarginBottom();
};

}  // namespace Orbivo

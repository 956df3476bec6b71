// The sponsored splash's static side: the in-game overlay's decision (the same steps as
// the splash scene without the consent gate), the picture load, the count-down and the
// tap, which the splash scene shares. A host screen calls ShouldShowSplash() and, when it
// answers true, SplashCanvasController::Show().
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "promo/splash/SplashDecision.h"

namespace Orbivo {

class SplashHelper {
public:
    enum class ImageType { Splash = 0, Button = 1 };

    // Validity found by the last picture check, and the seconds the overlay stays.
    static inline engine::ContextField<bool> _splashExists{false};
    static inline engine::ContextField<bool> _buttonExists{false};
    // Set when a splash download starts and kept for the process: a picture fetched now
    // shows from the next launch.
    static inline engine::ContextField<bool> _splashImageIsDownloading{false};
    static inline engine::ContextField<int> _stayTime{0};
    static inline engine::ContextField<std::optional<std::string>> Label;

    static std::string SplashName() { return SplashDecision::SplashPath(); }
    static std::string ButtonName() { return SplashDecision::ButtonPath(); }

    // The overlay's decision; false (after a warning) when the maker SDK cannot be asked.
    static bool ShouldShowSplash();
    // The picture check and its downloads, without the rest of the decision.
    static void DownLoadImage();
    // Counts a show for the pacing.
    static void Show() { SplashDecision::CountShow(); }

    // Puts the cached picture into `image`; runs `onLoadFailed` instead when the last check
    // did not find it valid (or it cannot be decoded). `valid` is that check's answer.
    static engine::Coroutine C_LoadImage(engine::Handle<engine::RawImage> image, std::string path, bool valid,
                                         std::function<void()> onLoadFailed, bool setNativeSize);
    // Loads the picture at once; false when it cannot be read.
    static bool LoadImageNow(engine::RawImage* image, const std::string& path, bool setNativeSize);
    // Counts `*stayTime` down on `text`, one second of game time a step; the button that
    // holds the text skips (logging the skip). `onOver` runs once, when "0" shows or on a skip.
    static engine::Coroutine C_Countdown(engine::Handle<engine::Text> text, int* stayTime,
                                         std::optional<std::string> label, std::function<void()> onOver);
    // The picture tap: false when there is no link (nothing was opened).
    static bool OnClick(const std::optional<std::string>& label);
    static bool OnClick() { return OnClick(Label.Get()); }
};

}  // namespace Orbivo

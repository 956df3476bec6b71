/*
 * Carries out the steps of the sponsored splash that follow the decision, for the overlay and the
 * splash scene alike. ShouldShowSplash and DownLoadImage leave the validity of the two cached
 * pictures in static fields, and a caller hands that answer to C_LoadImage as `valid`. C_Countdown
 * then works on a counter the caller owns and reports the end through a callback, while OnClick
 * handles a tap on its own and tells the caller whether there was a link.
 */
#include "promo/splash/SplashHelper.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "promo/util/ClickHelper.h"
#include "promo/util/OrbivoAndroidUtil.h"

namespace Orbivo {

bool SplashHelper::ShouldShowSplash() {
    try {
        // The fields are written only after Decide returns, so when it throws they keep the values
        // of the previous decision.
        const SplashDecision::Outcome outcome =
            SplashDecision::Decide(SplashDecision::Form::Overlay, _splashImageIsDownloading);
        _splashExists = outcome.splashValid;
        _buttonExists = outcome.buttonValid;
        _splashImageIsDownloading = outcome.splashDownloading;
        _stayTime = outcome.stayTime;
        // A decision without a label leaves the earlier one in place.
        if (outcome.label) Label = outcome.label;
        return outcome.show;
    } catch (const std::exception& error) {
        engine::Log::Warning("Splash: the overlay is not offered, the maker SDK cannot be asked: {}",
                             error.what());
        return false;
    }
}

void SplashHelper::DownLoadImage() {
    try {
        const SplashPicture splash = SplashDecision::SplashValue();
        const SplashPicture button = SplashDecision::ButtonValue();
        // Both flags describe the files before the downloads below. A picture that arrives later
        // does not count until the next check.
        _splashExists = SplashDecision::IsValid(splash, SplashName());
        _buttonExists = SplashDecision::IsValid(button, ButtonName());
        if (!_splashExists && splash.hasTwoParts) {
            _splashImageIsDownloading = true;
            SplashDecision::DownloadPicture(SplashName(), splash, true);
        }
        // Unlike the splash picture, a button download leaves no mark in
        // _splashImageIsDownloading.
        if (!_buttonExists && button.hasTwoParts)
            SplashDecision::DownloadPicture(ButtonName(), button, false);
    } catch (const std::exception& error) {
        engine::Log::Warning("Splash: no picture check, the maker SDK cannot be asked: {}", error.what());
    }
}

bool SplashHelper::LoadImageNow(engine::RawImage* image, const std::string& path, bool setNativeSize) {
    if (image == nullptr) return false;
    // The file is decoded before `image` is touched, so a failure leaves its old texture in place.
    auto picture = engine::PngCodec::Load(path);
    if (!picture) {
        engine::Log::Warning("Splash: the cached picture {} cannot be decoded", path);
        return false;
    }
    image->texture = engine::Texture::Create(std::move(*picture));
    if (setNativeSize) image->SetNativeSize();
    return true;
}

engine::Coroutine SplashHelper::C_LoadImage(engine::Handle<engine::RawImage> image, std::string path,
                                            bool valid, std::function<void()> onLoadFailed,
                                            bool setNativeSize) {
    // An invalid picture is never opened, because `valid` is tested first. A handle whose image is
    // gone fails inside LoadImageNow and takes the same callback path.
    if (!valid || !LoadImageNow(image.Get(), path, setNativeSize)) {
        if (onLoadFailed) onLoadFailed();
    }
    co_return;
}

// `stayTime` must outlive the coroutine, which reads and lowers it after each wait. A start of 3
// shows 3, 2, 1, 0 and ends after three seconds; zero or less shows 0 and ends at once.
engine::Coroutine SplashHelper::C_Countdown(engine::Handle<engine::Text> text, int* stayTime,
                                            std::optional<std::string> label, std::function<void()> onOver) {
    // Shared, so that the loop and the skip listener see the same callback: whichever comes first
    // empties it for the other.
    auto over = std::make_shared<std::function<void()>>(std::move(onOver));
    auto endOnce = [over] {
        if (!*over) return;
        // Taken out and cleared before it runs, so a call back into endOnce from inside it finds
        // nothing to do.
        auto run = std::move(*over);
        *over = nullptr;
        run();
    };
    engine::Button* skip = text ? text->GetComponentInParent<engine::Button>() : nullptr;
    if (skip != nullptr) {
        skip->onClick.AddListener([endOnce, label] {
            ClickHelper::LogEvent(std::string(ClickHelper::_30004), {}, SplashDecision::GetPackageName(),
                                  label);
            // A skip does not stop the loop. It counts on to zero, where endOnce does nothing
            // more.
            endOnce();
        });
    }
    for (;;) {
        if (*stayTime <= 0) {
            if (text) text->SetText("0");
            endOnce();
            co_return;
        }
        // The handle is tested on each pass, since the text can go away during a wait.
        if (text) text->SetText(std::to_string(*stayTime));
        co_await engine::WaitForSeconds{1.0f};
        *stayTime -= 1;
    }
}

bool SplashHelper::OnClick(const std::optional<std::string>& label) {
    const auto link = SplashDecision::GetClickLink();
    // Checked before anything is recorded, so a tap without a link leaves no trace in the log.
    if (!link || link->empty()) return false;
    const auto package = SplashDecision::GetPackageName();
    ClickHelper::RecordClickTime(package.value_or(""), 2);
    const int opened = OrbivoAndroidUtil::OpenUrl(*link);
    // The answer of OpenUrl goes into the record as text; it does not change the return value.
    ClickHelper::LogEvent(std::string(ClickHelper::_30003), {}, package, label, std::to_string(opened));
    return true;
}

}  // namespace Orbivo

/*
 * Runs the splash scene from wake-up to the login scene. Awake makes the decision and either
 * leaves through GoToLogin or prepares the pictures in ShowSplash; Start then begins the
 * background load, the count-down and the show count. The two are linked by m_show, which
 * GoToLogin clears, so a picture that fails to load in Awake also turns Start into a no-op. The
 * count-down, the skip and the tap all finish in EndSplash, which releases the held login scene.
 */
#include "promo/splash/SplashManager.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostClassNames.h"
#include "promo/splash/SplashDecision.h"
#include "promo/splash/SplashHelper.h"
#include "promo/util/ClickHelper.h"

namespace Orbivo {

namespace {

constexpr int kLoginScene = 1;

// A scene built outside a frame (the runner's first load) must not start the next load
// from inside its own wake-ups: the login scene then follows at the first frame's end.
engine::Coroutine LoadLoginAtFrame() {
    co_await engine::NextFrame{};
    engine::SceneManager::LoadScene(kLoginScene);
}

}  // namespace

void SplashManager::Awake() {
    const std::filesystem::path folder = engine::Application::PersistentDataPath();
    // From here on the member holds a full path instead of the bare file name.
    _splashName = (folder / _splashName).string();
    _buttonName = (folder / _buttonName).string();
    SplashDecision::Outcome outcome;
    if (!platform::HostBridge::HasClass(platform::kMakerSdkClass)) {
        // A program that did not install the maker's services (a test session).
        engine::Log::Warning("Splash: not shown, the maker's services are not installed");
        GoToLogin();
        return;
    }
    try {
        outcome = SplashDecision::Decide(SplashDecision::Form::Scene, _splashImageIsDownloading);
    } catch (const std::exception& error) {
        // `outcome` keeps its defaults after a throw, so `show` is false and the code below goes
        // to the login scene.
        engine::Log::Warning("Splash: not shown, the maker SDK cannot be asked: {}", error.what());
    }
    _splashImageIsDownloading = outcome.splashDownloading;
    // The overlay later in this process must not offer a picture fetched now.
    if (outcome.splashDownloading) SplashHelper::_splashImageIsDownloading = true;
    _stayTime = outcome.stayTime;
    if (outcome.label) Label = outcome.label;
    if (!outcome.show) {
        GoToLogin();
        return;
    }
    // Set before ShowSplash, because a failed picture load in there clears it again through
    // GoToLogin. Set afterwards, it would undo that.
    m_show = true;
    ShowSplash(outcome.buttonValid);
}

void SplashManager::ShowSplash(bool buttonValid) {
    // `valid` is passed as true because the decision to show has already been made. The callback
    // covers a picture that cannot be decoded, the negated result a coroutine that did not start.
    if (!splashImage || !StartCoroutine(SplashHelper::C_LoadImage(
                            splashImage, _splashName, true, [this] { GoToLogin(); }, false))) {
        GoToLogin();
        return;
    }
    // C_LoadImage has no wait in it, so its failure callback may already have run and started the
    // way to the login scene.
    if (!m_show) return;
    if (auto* button = splashImage->GetComponent<engine::Button>()) {
        button->onClick.AddListener([this] { OnClick(); });
    }
    if (engine::RawImage* image = buttonImage.Get()) {
        if (buttonValid) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform())) {
                // Only the height comes from the cloud: a margin of 40 gives the position (0, 40).
                rect->SetAnchoredPosition(
                    {0.0f, static_cast<float>(SplashDecision::GetButtonMarginBottom())});
            }
            // A button picture that cannot be decoded only hides the button; the splash itself
            // goes on.
            StartCoroutine(SplashHelper::C_LoadImage(
                buttonImage, _buttonName, true, [this] { buttonImage->GetGameObject()->SetActive(false); },
                true));
        } else {
            image->GetGameObject()->SetActive(false);
        }
    }
}

void SplashManager::Start() {
    if (!m_show) return;
    if (sponsoredText) sponsoredText->SetText(std::string(engine::Application::ProductName()) + " Family");
    ClickHelper::LogEvent(std::string(ClickHelper::_30002), {}, SplashDecision::GetPackageName(),
                          Label.Get());
    // Must come before the count-down. With a stay time of zero that one can end at once, and
    // EndSplash needs _async to release the scene.
    LoadMainScene();
    StartCoroutine(
        SplashHelper::C_Countdown(countdownText, &_stayTime, Label.Get(), [this] { EndSplash(); }));
    // Counted here and not in Awake, so a splash whose picture failed to load does not use up a
    // show.
    SplashDecision::CountShow();
}

void SplashManager::GoToLogin() {
    m_show = false;
    if (engine::Engine::Get().IsInFrame()) {
        engine::SceneManager::LoadScene(kLoginScene);
    } else if (!StartCoroutine(LoadLoginAtFrame())) {
        engine::SceneManager::LoadScene(kLoginScene);
    }
}

void SplashManager::LoadMainScene() {
    _async = engine::SceneManager::LoadSceneAsync(kLoginScene);
    // Holds the loaded scene back until EndSplash allows it.
    _async->SetAllowSceneActivation(false);
}

void SplashManager::EndSplash() {
    // Empty until Start has run, so an earlier call does nothing.
    if (_async) _async->SetAllowSceneActivation(true);
}

void SplashManager::OnClick() {
    try {
        // A tap without a link leaves the splash running, and so does an exception; the count-down
        // still ends it.
        if (SplashHelper::OnClick(Label.Get())) EndSplash();
    } catch (const std::exception& error) {
        engine::Log::Warning("Splash: the tap could not be handled: {}", error.what());
    }
}

}  // namespace Orbivo

/*
 * Puts the splash overlay on screen and takes it down again. Show creates the object, and enabling
 * it runs OnEnable, which loads the pictures, wires the tap, starts the count-down and records the
 * show. A tap or a failed main picture hides the object, while the end of the count-down destroys
 * it.
 */
#include "promo/splash/SplashCanvasController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "promo/splash/SplashDecision.h"
#include "promo/splash/SplashHelper.h"

namespace Orbivo {

void SplashCanvasController::Show() {
    // The flag is only read here and is set in OnEnable, so a resource that fails to load does not
    // use up the single show.
    if (_hasShowed) return;
    engine::GameObject* prototype = engine::Resources::LoadTemplate(std::string(kResource));
    if (prototype == nullptr) {
        engine::Log::Error("Splash: the overlay resource \"{}\" cannot be loaded", kResource);
        return;
    }
    engine::GameObject* copy = engine::Object::Instantiate(prototype);
    if (copy == nullptr) return;
    instance = engine::Handle<engine::GameObject>(copy);
    copy->SetActive(true);
}

void SplashCanvasController::OnEnable() {
    if (_hasShowed) return;
    _hasShowed = true;
    StartCoroutine(SplashHelper::C_LoadImage(
        SplashImage, SplashHelper::SplashName(), SplashHelper::_splashExists,
        [this] { GetGameObject()->SetActive(false); }, false));
    // If the load failed at once, its callback has already hidden the overlay. Stopping here means
    // that no count-down starts and the show is not counted.
    if (!GetGameObject()->IsActiveInHierarchy()) return;
    if (SplashImage) {
        if (auto* button = SplashImage->GetComponent<engine::Button>()) {
            button->onClick.AddListener([this] {
                // An exception from the click handling is caught here so that the overlay is
                // hidden in any case.
                try {
                    SplashHelper::OnClick();
                } catch (const std::exception& error) {
                    engine::Log::Warning("Splash: the tap could not be handled: {}", error.what());
                }
                GetGameObject()->SetActive(false);
            });
        }
    }
    if (engine::RawImage* image = ButtonImage.Get()) {
        StartCoroutine(SplashHelper::C_LoadImage(
            ButtonImage, SplashHelper::ButtonName(), SplashHelper::_buttonExists,
            [image] { image->GetGameObject()->SetActive(false); }, true));
        if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform())) {
            // Used when reading the setting throws, and equal to the default that
            // GetButtonMarginBottom passes.
            int margin = 180;
            try {
                margin = SplashDecision::GetButtonMarginBottom();
            } catch (const std::exception&) {
            }
            rect->SetAnchoredPosition({0.0f, static_cast<float>(margin)});
        }
    }
    StartCoroutine(SplashHelper::C_Countdown(timer, &SplashHelper::_stayTime.Get(), SplashHelper::Label.Get(),
                                             [this] { Close(); }));
    // Counted last, once the overlay is set up. A failure is only logged and the overlay stays up.
    try {
        SplashHelper::Show();
    } catch (const std::exception& error) {
        engine::Log::Warning("Splash: the show was not counted: {}", error.what());
    }
}

void SplashCanvasController::Close() {
    Destroy(GetGameObject());
}

}  // namespace Orbivo

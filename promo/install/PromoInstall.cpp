/*
 * Registers the promotion components with the engine's type registry, at most once per process.
 * Most go through RegisterTypes in one call, while FeedbackUploader goes through RegisterPlain
 * under an explicit name.
 */
#include "promo/install/PromoInstall.h"

#include "engine/core/TypeRegistration.h"
#include "promo/install/PromoMenuHost.h"
#include "promo/native/NativeVideoController.h"
#include "promo/rate/FeedbackUploader.h"
#include "promo/rate/ImageLoad.h"
#include "promo/rate/RatePanelController.h"
#include "promo/rate/StarsController.h"
#include "promo/splash/SplashCanvasController.h"
#include "promo/splash/SplashManager.h"
#include "promo/video/PlayerController.h"
#include "promo/video/VideoCanvasController.h"
#include "promo/video/VideoCardPlayerController.h"
#include "promo/video/VideoFrameConfig.h"

namespace {

// Registers T with Behaviour as its base. The callback leaves the builder untouched, so nothing
// about T is described beyond its name and base.
template <typename T>
void RegisterPlain(const char* name) {
    engine::TypeRegistry::RegisterComponent<T, engine::Behaviour>(name, [](engine::TypeBuilder<T>&) {});
}

}  // namespace

void InstallPromo() {
    static bool installed = false;
    if (installed) return;
    // Set before the registrations, so a repeated call, even one made while they run, returns at
    // once.
    installed = true;
    engine::RegisterTypes<Orbivo::SplashManager, Orbivo::SplashCanvasController, Orbivo::VideoFrameConfig,
                          Orbivo::VideoCardPlayerController, Orbivo::VideoCanvasController,
                          Orbivo::Video::PlayerController, Orbivo::NativeVideoController, RatePanelController,
                          StarsController, ImageLoad, PromoMenuHost>();
    RegisterPlain<FeedbackUploader>("FeedbackUploader");
}

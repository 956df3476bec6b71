/*
 * Follows the main menu by polling: each Update compares the open MainView and its currentPage
 * with the remembered m_view and m_page. A new view first gets its pieces from Attach; a page
 * change then runs LeavePage for the old page and ShowPage for the new one, and a hidden menu runs
 * LeavePage alone. An m_page of -1 means no page is being shown.
 */
#include "promo/install/PromoMenuHost.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "framework/UIManager.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostClassNames.h"
#include "platform/recommend/DesktopRecommendService.h"
#include "promo/native/NativeVideoController.h"
#include "promo/native/NativeVideoManager.h"
#include "promo/rate/FeedbackUploader.h"
#include "promo/rate/RatePanelController.h"
#include "promo/splash/SplashCanvasController.h"
#include "promo/splash/SplashHelper.h"
#include "promo/util/CloudHelper.h"
#include "promo/video/VideoCanvasController.h"
#include "promo/video/VideoManager.h"

namespace {

// Gives null when the template or the parent is missing. The caller's handle then stays empty, so
// the next Attach tries again.
engine::GameObject* AddPiece(std::string_view path, engine::Transform* parent) {
    engine::GameObject* prototype = engine::Resources::LoadTemplate(path);
    if (prototype == nullptr || parent == nullptr) return nullptr;
    return engine::Object::Instantiate(prototype, parent);
}

}  // namespace

bool PromoMenuHost::ServicesUp() {
    return platform::HostBridge::HasClass(platform::kMakerSdkClass) &&
           platform::HostBridge::HasClass(platform::kLogUtilClass) &&
           platform::HostBridge::HasClass(platform::kRecommendServiceClass);
}

void PromoMenuHost::Start() {
    if (ServicesUp()) FeedbackUploader::RetryPendingOnce();
}

void PromoMenuHost::Update() {
    if (!ServicesUp()) return;
    auto* view = UIManager::Instance().GetOpenUI<MainView>(UITYPE::MainView);
    const bool showing = view != nullptr && view->GetGameObject()->IsActiveInHierarchy();
    if (!showing) {
        // The test keeps LeavePage from running on every frame while the menu is hidden. m_view is
        // kept, so the same menu coming back needs no new Attach: its page differs from -1 and is
        // shown again.
        if (m_page >= 0) LeavePage();
        return;
    }
    if (m_view.Get() != view) {
        // The pieces added now start at the next frame; the page shows from then.
        Attach(*view);
        return;
    }
    if (view->currentPage != m_page) {
        if (m_page >= 0) LeavePage();
        ShowPage(view->currentPage);
    }
}

void PromoMenuHost::Attach(MainView& view) {
    m_view = engine::Handle<MainView>(&view);
    // Makes the next Update see a page change and call ShowPage.
    m_page = -1;
    engine::Transform* root = view.GetTransform();
    // Each piece is added only while its handle is empty, so another Attach does not double those
    // still there.
    if (!m_videoCanvas) m_videoCanvas = engine::Handle<engine::GameObject>(AddPiece(kVideoCanvas, root));
    if (!m_nativeVideo) m_nativeVideo = engine::Handle<engine::GameObject>(AddPiece(kNativeVideo, root));
    if (!m_rateButton && Orbivo::CloudHelper::GetBool(kRateButtonKey, false)) {
        // Over the pages rather than inside one (the start page shows the theme carousel
        // in place of the page view); it shows while the start page does.
        m_rateButton = engine::Handle<engine::GameObject>(AddPiece(kRateButton, root));
        if (engine::GameObject* button = m_rateButton.Get()) {
            if (auto* tap = button->GetComponent<engine::Button>()) {
                // Captures nothing, so the button does not depend on this host's lifetime.
                tap->onClick.AddListener([] { RatePanelController::ShowPanel(); });
            }
        }
    }
    if (!m_overlayAsked) {
        // Set before the question is asked, so a "no" also counts and later views do not ask
        // again.
        m_overlayAsked = true;
        if (Orbivo::SplashHelper::ShouldShowSplash()) Orbivo::SplashCanvasController::Show();
    }
}

void PromoMenuHost::ShowPage(int page) {
    m_page = page;
    if (engine::GameObject* rate = m_rateButton.Get()) rate->SetActive(page == MainView::kStartPage);
    if (Orbivo::VideoManager::GetEnable()) {
        if (auto* canvas = Orbivo::VideoCanvasController::Instance.Get()) canvas->PlayVideo(page);
    }
    engine::GameObject* native = m_nativeVideo.Get();
    auto* controller = native != nullptr ? native->GetComponent<Orbivo::NativeVideoController>() : nullptr;
    // The null test comes first because the last condition calls the controller.
    if (controller != nullptr && Orbivo::NativeVideoManager::Message().Switch() &&
        controller->ShouldShowNativeVideoPage(page)) {
        controller->Play();
    }
}

void PromoMenuHost::LeavePage() {
    if (engine::GameObject* rate = m_rateButton.Get()) rate->SetActive(false);
    // Not tied to GetEnable as the start is, so cards already playing stop even if the switch has
    // gone off since.
    if (auto* canvas = Orbivo::VideoCanvasController::Instance.Get()) canvas->StopPlay();
    if (engine::GameObject* native = m_nativeVideo.Get()) {
        if (auto* controller = native->GetComponent<Orbivo::NativeVideoController>()) {
            if (controller->videoPlayer().IsPlaying()) controller->StopPlay();
        }
    }
    m_page = -1;
}

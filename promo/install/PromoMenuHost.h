// Where a player finds the promotion features: a component of the game scene that follows
// the main menu. Each feature appears only while its cloud switch is on:
// - the in-game splash overlay, offered once when the menu first shows;
// - the video cards of the menu page showing (the equipment page holds the frame; the
//   shop page cannot be opened yet), played while that page shows, stopped when it leaves;
// - the native video on the page the cloud names, asked each time that page shows;
// - a "Rate" button over the start page (shown while that page shows) that opens the
//   rating panel.
// It also sends, once per launch, a feedback form an earlier session failed to upload.
// Nothing is asked of the maker's services when they are not installed (a test session).
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

#include "screens/MainView.h"

class PromoMenuHost : public engine::Behaviour {
public:
    static constexpr std::string_view kVideoCanvas = "Prefabs/Promo/VideoCanvas";
    static constexpr std::string_view kNativeVideo = "Prefabs/Promo/NativeVideo";
    static constexpr std::string_view kRateButton = "Prefabs/Promo/RateButton";
    // The cloud switch of the start page's rate button (1 shows it).
    static constexpr std::string_view kRateButtonKey = "rate_button_enable";

    // The maker's services are installed (the desktop host is up).
    [[nodiscard]] static bool ServicesUp();
    [[nodiscard]] int ShownPage() const { return m_page; }
    [[nodiscard]] engine::GameObject* RateButton() const { return m_rateButton.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Attach(MainView& view);
    void ShowPage(int page);
    void LeavePage();

    engine::Handle<MainView> m_view;
    engine::Handle<engine::GameObject> m_videoCanvas;
    engine::Handle<engine::GameObject> m_nativeVideo;
    engine::Handle<engine::GameObject> m_rateButton;
    bool m_overlayAsked = false;
    int m_page = -1;
};

ENGINE_COMPONENT(PromoMenuHost, engine::Behaviour);

/*
 * Runs one rating panel from creation to destruction. ShowPanel parks the host's callbacks in
 * context fields and instantiates the resource; Start then wires the controls and slides the panel
 * in. FixedUpdate advances each slide and runs its follow-up at the target, and both the page
 * change and the normal close depend on that follow-up. Update watches for the on-screen keyboard
 * and schedules a raise of the panel. Once m_closing is set, the button handlers and the raise do
 * nothing more.
 */
#include "promo/rate/RatePanelController.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/Text.h"
#include "promo/rate/FeedbackParamUtil.h"
#include "promo/rate/FeedbackSettings.h"
#include "promo/rate/FeedbackUploader.h"
#include "promo/rate/StarsController.h"
#include "promo/util/OrbivoAndroidUtil.h"
#include "promo/util/WallClock.h"

namespace {

constexpr float kKeyboardRaiseDelay = 0.5f;
constexpr float kSuggestionRaise = 670.0f;
constexpr float kEmailRaise = 800.0f;

void Activate(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* found = object.Get()) found->SetActive(active);
}

}  // namespace

void RatePanelController::ShowPanel(std::function<void()> onLikeButtonClicked,
                                    std::function<void()> onDislikeButtonClicked,
                                    std::function<void(const std::string&)> onSendButtonClicked,
                                    std::function<void(RatePanelType)> onPanelClose) {
    // A call while a panel is up is dropped together with its callbacks. A failed load below
    // returns before the flag is set, so a later call can try again.
    if (_isShowing) return;
    engine::GameObject* prototype = engine::Resources::LoadTemplate(kResource);
    if (prototype == nullptr) {
        engine::Log::Error("Rate panel: the resource \"{}\" cannot be loaded", kResource);
        return;
    }
    // The flag and the callbacks are set before the object exists, because its Start may close it
    // at once and that path uses both.
    _isShowing = true;
    _onLikeButtonClicked = std::move(onLikeButtonClicked);
    _onDislikeButtonClicked = std::move(onDislikeButtonClicked);
    _onSendButtonClicked = std::move(onSendButtonClicked);
    _onPanelClose = std::move(onPanelClose);
    engine::Object::Instantiate(prototype);
}

void RatePanelController::Awake() {
    if (font.IsEmpty()) return;
    if (auto loaded = engine::Font::Load(font.path)) {
        for (engine::Text* text : GetGameObject()->GetComponentsInChildren<engine::Text>(true))
            text->SetFont(loaded);
    }
}

void RatePanelController::Start() {
    _url = FeedbackSettings::Current().UploadUrl();
    if (BackgroundPanel) _backgroundPanelHeight = BackgroundPanel->GetRect().height;
    // Four panel heights per second: a panel 1000 units high moves at 4000 units per second, so
    // the way from -1000 to a resting height of 0 takes a quarter of a second.
    _moveSpeed = 4.0f * _backgroundPanelHeight;
    if (productID <= 0) {
        // Left showing, the panel would block every later one.
        engine::Log::Error("请填写ProductID");
        CloseAndDestroy();
        return;
    }
    m_started = true;
    engine::OnScreenKeyboard::SetInputLineHidden(true);
    _currentType = RatePanelType::RatePanel;
    if (CloseButton) CloseButton->onClick.AddListener([this] { OnClose(); });
    if (LikeButton) LikeButton->onClick.AddListener([this] { OnLike(); });
    if (DisLikeButton) DisLikeButton->onClick.AddListener([this] { OnDislike(); });
    if (SendButton) SendButton->onClick.AddListener([this] { OnSend(); });
    if (SuggestionText) SuggestionText->onEndEdit.AddListener([this](const std::string&) { OnEndEdit(); });
    if (EmailText) EmailText->onEndEdit.AddListener([this](const std::string&) { OnEndEdit(); });
    Activate(Suggestion, false);
    Activate(RatePanel, true);
    SlideIn();
}

// The keyboard area is divided by the canvas scale: a height of 900 at a scale of 1.5 gives 600.
// Without a canvas, or with a scale of zero or less, 1 is used and the division stays defined.
float RatePanelController::GetKeyboardHeight() const {
    const engine::Canvas* canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
    const float scale =
        canvas != nullptr && canvas->GetScaleFactor() > 0.0f ? canvas->GetScaleFactor() : 1.0f;
    return engine::OnScreenKeyboard::GetArea().height / scale;
}

void RatePanelController::SetPanelY(float y) {
    if (engine::RectTransform* panel = BackgroundPanel.Get()) {
        panel->SetAnchoredPosition({panel->GetAnchoredPosition().x, y});
    }
}

// A new slide replaces the running one and its follow-up, which then never runs. So a close tapped
// during the page change destroys the panel instead of bringing in the suggestion page.
void RatePanelController::Slide(float from, float to, std::function<void()> then) {
    m_slideValue = from;
    m_slideTarget = to;
    m_afterSlide = std::move(then);
    m_sliding = true;
    SetPanelY(from);
}

void RatePanelController::SlideIn(std::function<void()> then) {
    Slide(-_backgroundPanelHeight, height, std::move(then));
}

void RatePanelController::SlideOut(std::function<void()> then) {
    Slide(height, -_backgroundPanelHeight, std::move(then));
}

void RatePanelController::FixedUpdate() {
    if (!m_sliding) return;
    SetPanelY(m_slideValue);
    const float step = _moveSpeed * engine::Time::FixedDeltaTime();
    const bool up = m_slideTarget >= m_slideValue;
    m_slideValue += up ? step : -step;
    // A step that passes the target is clamped: from 960 with a step of 80 and a target of 1000,
    // the value becomes 1040 but the panel is put at 1000. A zero step ends the slide too, so the
    // follow-up still runs when there is no BackgroundPanel to measure.
    if ((up && m_slideValue >= m_slideTarget) || (!up && m_slideValue <= m_slideTarget) || step <= 0.0f) {
        SetPanelY(m_slideTarget);
        m_sliding = false;
        // Taken out and cleared before the call, because the follow-up may start a slide of its
        // own, as the one in OnDislike does, and that new state must not be wiped afterwards.
        if (auto then = std::move(m_afterSlide)) {
            m_afterSlide = nullptr;
            then();
        }
    }
}

void RatePanelController::Update() {
    if (!m_started || m_closing) return;
    const bool keyboard = engine::OnScreenKeyboard::IsVisible();
    // The flag allows one raise per edit. Without it the due time would be pushed back on every
    // frame and never be reached; OnEndEdit resets both flags.
    if (SuggestionText && SuggestionText->IsFocused() && keyboard && !_suggestionMovePanelUp) {
        _suggestionMovePanelUp = true;
        RaiseForKeyboard(kSuggestionRaise);
    } else if (EmailText && EmailText->IsFocused() && keyboard && !_emailMovePanelUp) {
        _emailMovePanelUp = true;
        RaiseForKeyboard(kEmailRaise);
    }
    if (m_raiseAt >= 0.0f && engine::Time::UnscaledTime() >= m_raiseAt) {
        m_raiseAt = -1.0f;
        Slide(0.0f, m_raiseTo, {});
    }
}

// The keyboard height is read now, but the slide starts later: a keyboard of 600 units seen at
// 10.0 s under the suggestion field gives a raise at 10.5 s to 600 + 670 = 1270.
void RatePanelController::RaiseForKeyboard(float extra) {
    m_raiseAt = engine::Time::UnscaledTime() + kKeyboardRaiseDelay;
    m_raiseTo = GetKeyboardHeight() + extra;
}

void RatePanelController::OnEndEdit() {
    m_raiseAt = -1.0f;
    m_sliding = false;
    m_afterSlide = nullptr;
    SetPanelY(height);
    _suggestionMovePanelUp = false;
    _emailMovePanelUp = false;
}

void RatePanelController::OnLike() {
    if (m_closing) return;
    if (_onLikeButtonClicked.Get()) _onLikeButtonClicked.Get()();
    Orbivo::OrbivoAndroidUtil::OpenUrl(std::string(Orbivo::OrbivoAndroidUtil::StoreDetailsPrefix) +
                                       std::string(engine::Application::Identifier()));
    OnClose();
}

void RatePanelController::OnDislike() {
    if (m_closing) return;
    if (_onDislikeButtonClicked.Get()) _onDislikeButtonClicked.Get()();
    // Set before the slide, so a panel closed during the page change already reports Suggestion to
    // the close callback.
    _currentType = RatePanelType::Suggestion;
    SlideOut([this] {
        Activate(RatePanel, false);
        Activate(Suggestion, true);
        SlideIn();
    });
}

void RatePanelController::OnClose() {
    if (m_closing) return;
    m_closing = true;
    SlideOut([this] { CloseAndDestroy(); });
}

void RatePanelController::CloseAndDestroy() {
    _isShowing = false;
    if (_onPanelClose.Get()) _onPanelClose.Get()(_currentType);
    Destroy(GetGameObject());
}

void RatePanelController::OnSend() {
    if (m_sending || m_closing) return;
    // Not reset afterwards, so one panel sends at most one form.
    m_sending = true;
    const StarsController* stars = StarsController::Instance.Get().Get();
    const int rating = stars != nullptr ? stars->Score() : 0;
    const std::string suggestion = SuggestionText ? SuggestionText->GetText() : std::string();
    const std::string email = EmailText ? EmailText->GetText() : std::string();
    const std::string content = suggestion + std::string(kRatingLabel) + std::to_string(rating);

    FeedbackUploader::Form form;
    form.emplace_back("feedback_id", "0");
    if (!email.empty()) form.emplace_back("email", email);
    form.emplace_back("contact_way", email);
    form.emplace_back("content", content);
    form.emplace_back("common_code", FeedbackParamUtil::Instance().GetCommonCode(productID));
    // The service reads the local clock's seconds, not UTC's.
    const auto local = Orbivo::WallClock::NowLocal().time_since_epoch();
    form.emplace_back("request_time",
                      std::to_string(std::chrono::duration_cast<std::chrono::seconds>(local).count()));

    // The reply may come after the player has closed the panel, hence a handle and not a bare
    // pointer. The outcome is ignored: the panel closes after a failure too, as the uploader keeps
    // the form.
    engine::Handle<RatePanelController> self(this);
    FeedbackUploader::Instance()->Upload(std::move(form), true, [self](FeedbackUploader::Outcome) {
        if (RatePanelController* panel = self.Get()) panel->OnClose();
    });
    if (_onSendButtonClicked.Get()) _onSendButtonClicked.Get()(content);
}

// The rating and feedback panel (the resource "RateCanvas"): it slides in from the bottom
// with five stars and like, dislike and close; dislike turns to the suggestion page with
// a text field, an e-mail field and send, which posts the feedback form. One panel at a
// time; the panel object is destroyed when it closes. A host screen opens it with ShowPanel.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

enum class RatePanelType { RatePanel = 0, Suggestion = 1 };

class RatePanelController : public engine::Behaviour {
public:
    static constexpr std::string_view kResource = "RateCanvas";
    static constexpr std::string_view kRatingLabel = "\n用户评价星级:";

    int productID = 0;
    engine::ResourcePath font;  // optional: every text of the panel takes it
    float height = 0.0f;        // the resting vertical position of BackgroundPanel
    engine::Handle<engine::GameObject> RatePanel;
    engine::Handle<engine::GameObject> Suggestion;
    engine::Handle<engine::InputField> SuggestionText;
    engine::Handle<engine::InputField> EmailText;
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Button> LikeButton;
    engine::Handle<engine::Button> DisLikeButton;
    engine::Handle<engine::Button> SendButton;
    engine::Handle<engine::RectTransform> BackgroundPanel;

    std::string _url;
    float _backgroundPanelHeight = 0.0f;
    float _moveSpeed = 0.0f;
    RatePanelType _currentType = RatePanelType::RatePanel;
    bool _suggestionMovePanelUp = false;
    bool _emailMovePanelUp = false;

    static inline engine::ContextField<bool> _isShowing{false};
    static inline engine::ContextField<std::function<void()>> _onLikeButtonClicked;
    static inline engine::ContextField<std::function<void()>> _onDislikeButtonClicked;
    static inline engine::ContextField<std::function<void(const std::string&)>> _onSendButtonClicked;
    static inline engine::ContextField<std::function<void(RatePanelType)>> _onPanelClose;

    static void ShowPanel(std::function<void()> onLikeButtonClicked = {},
                          std::function<void()> onDislikeButtonClicked = {},
                          std::function<void(const std::string&)> onSendButtonClicked = {},
                          std::function<void(RatePanelType)> onPanelClose = {});
    // The on-screen keyboard's height in the panel's canvas units.
    [[nodiscard]] float GetKeyboardHeight() const;

    void OnLike();
    void OnDislike();
    void OnClose();
    void OnSend();
    [[nodiscard]] bool IsSliding() const { return m_sliding; }
    [[nodiscard]] bool IsSending() const { return m_sending; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void SlideIn(std::function<void()> then = {});
    void SlideOut(std::function<void()> then);
    void Slide(float from, float to, std::function<void()> then);
    void SetPanelY(float y);
    void RaiseForKeyboard(float extra);
    void OnEndEdit();
    void CloseAndDestroy();

    bool m_started = false;
    bool m_sliding = false;
    bool m_sending = false;
    bool m_closing = false;
    float m_slideValue = 0.0f;
    float m_slideTarget = 0.0f;
    std::function<void()> m_afterSlide;
    float m_raiseAt = -1.0f;  // unscaled time of a pending raise
    float m_raiseTo = 0.0f;
};

ENGINE_COMPONENT(RatePanelController, engine::Behaviour, productID, font, height, RatePanel, Suggestion,
                 SuggestionText, EmailText, CloseButton, LikeButton, DisLikeButton, SendButton,
                 BackgroundPanel);

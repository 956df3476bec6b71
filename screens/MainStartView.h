// The start page of the main menu's page view (template "Prefabs/UI/MainStartView"): the
// current theme's name and picture and a start button, or the unlock line while the
// current theme is locked. The carousel covers it except while the page view moves.
#pragma once

#include <any>
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "screens/NameContract.h"

class MainStartView : public engine::Behaviour {
public:
    static constexpr std::array<NamedWidget, 5> kNames = {{{"Start_Button", "Button"},
                                                           {"ThemeNameText", "Text"},
                                                           {"ThemeButton", "UIImage"},
                                                           {"PromotUI", ""},
                                                           {"UnlockText", "Text"}}};

    engine::Handle<engine::Button> startBtn;
    engine::Handle<engine::Text> ThemeNameText;
    engine::Handle<engine::UIImage> ThemeButton;
    engine::Handle<engine::GameObject> PromotUI;
    engine::Handle<engine::Text> UnlockText;
    float scalerValue = 1.0f;  // as on the cards; nothing drives it here
    float endScaler = 1.0f;
    bool StartUpdate = false;
    engine::Handle<engine::GameObject> StartObj;  // declared, not used
    engine::Handle<engine::Text> DiamondText;     // declared, not used
    engine::Handle<engine::Text> CrownText;       // declared, not used

    void OnOpen();
    void OnClickStartBtn();
    void OnClickThemeBtn();
    void OnChangeCurrentTheme(const std::any& data);
    void OnBeginScroll(const std::any& data);
    void OnEndScroll(const std::any& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
};

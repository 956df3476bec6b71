// What a theme card of the carousel and the menu's start page share: the theme's name,
// picture, unlock line and promotion badge, the start and theme-list buttons, and the
// theme events both listen to from wake-up on.
#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "screens/NameContract.h"

class ThemeFace : public engine::Behaviour {
public:
    engine::Handle<engine::Text> ThemeNameText;
    engine::Handle<engine::UIImage> ThemeButton;
    engine::Handle<engine::GameObject> PromotUI;
    engine::Handle<engine::Text> UnlockText;
    float scalerValue = 1.0f;
    float endScaler = 1.0f;
    bool StartUpdate = false;
    engine::Handle<engine::GameObject> StartObj;  // declared, not used
    engine::Handle<engine::Text> DiamondText;     // declared, not used
    engine::Handle<engine::Text> CrownText;       // declared, not used

    void OnClickStartBtn();
    void OnClickThemeBtn();
    // "OnChangeCurrentTheme": the theme list chose a theme.
    virtual void OnChangeCurrentTheme(const std::any& data) = 0;
    // The carousel's glide events: heard, and nothing to do for them.
    void OnBeginScroll(const std::any& data);
    void OnEndScroll(const std::any& data);

protected:
    // Finds the four shared widgets and starts listening to the theme events.
    void LookUpAndListen(const WidgetLookup& widgets);
    void OnDestroy() override;
    // Name, picture and lock look of the theme, the badge hidden; whether it is locked.
    bool ShowTheme(int themeId, const char* who);

private:
    bool m_listening = false;
};

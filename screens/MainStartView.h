// The start page of the main menu's page view (template "Prefabs/UI/MainStartView"): the
// current theme's name and picture and a start button, or the unlock line while the
// current theme is locked. The carousel covers it except while the page view moves.
#pragma once

#include <any>
#include <array>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "screens/NameContract.h"
#include "screens/ThemeFace.h"

class MainStartView : public ThemeFace {
public:
    static constexpr std::array<NamedWidget, 5> kNames = {{{"Start_Button", "Button"},
                                                           {"ThemeNameText", "Text"},
                                                           {"ThemeButton", "UIImage"},
                                                           {"PromotUI", ""},
                                                           {"UnlockText", "Text"}}};

    engine::Handle<engine::Button> startBtn;

    // Shows the current theme; a locked one hides the start button.
    void OnOpen();
    void OnChangeCurrentTheme(const std::any& data) override;

protected:
    void Awake() override;
};

// A theme card of the main menu's carousel (template "Prefabs/UI/StartView"): the theme's
// picture and name, greyed with its unlock line while locked, and a grow animation of its
// `Level` object when it comes to the centre. A card shows its own theme.
#pragma once

#include <any>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "screens/NameContract.h"
#include "screens/ThemeFace.h"

class StartView : public ThemeFace {
public:
    static constexpr float kScaleRate = 7.0f;  // share of the way per second
    static constexpr float kScaleArrival = 0.1f;
    static constexpr std::array<NamedWidget, 5> kNames = {{{"UnlockText", "Text"},
                                                           {"ThemeNameText", "Text"},
                                                           {"ThemeButton", "UIImage"},
                                                           {"PromotUI", ""},
                                                           {"Level", ""}}};

    engine::Handle<engine::GameObject> Level;
    int themeId = 0;

    void OnOpen(int theme);
    // Grows (or shrinks) `Level` from `from` towards `to`, one step per frame.
    void OnBeginScale(float from, float to);
    void OnReverScale(float value);
    void OnSelectTheme();
    // The card keeps its own theme; the menu moves the carousel to the current one.
    void OnChangeCurrentTheme(const std::any& data) override;

protected:
    void Awake() override;
    void Update() override;
};

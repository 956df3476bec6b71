// A theme card of the main menu's carousel (template "Prefabs/UI/StartView"): the theme's
// picture and name, greyed with its unlock line while locked, and a grow animation of its
// `Level` object when it comes to the centre. A card shows its own theme.
#pragma once

#include <any>
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "screens/NameContract.h"

class StartView : public engine::Behaviour {
public:
    static constexpr float kScaleRate = 7.0f;  // share of the way per second
    static constexpr float kScaleArrival = 0.1f;
    static constexpr std::array<NamedWidget, 5> kNames = {{{"UnlockText", "Text"},
                                                           {"ThemeNameText", "Text"},
                                                           {"ThemeButton", "UIImage"},
                                                           {"PromotUI", ""},
                                                           {"Level", ""}}};

    engine::Handle<engine::Text> UnlockText;
    engine::Handle<engine::Text> ThemeNameText;
    engine::Handle<engine::UIImage> ThemeButton;
    engine::Handle<engine::GameObject> PromotUI;
    engine::Handle<engine::GameObject> Level;
    int themeId = 0;
    float scalerValue = 1.0f;
    float endScaler = 1.0f;
    bool StartUpdate = false;
    engine::Handle<engine::GameObject> StartObj;  // declared, not used
    engine::Handle<engine::Text> DiamondText;     // declared, not used
    engine::Handle<engine::Text> CrownText;       // declared, not used

    void OnOpen(int theme);
    // Grows (or shrinks) `Level` from `from` towards `to`, one step per frame.
    void OnBeginScale(float from, float to);
    void OnReverScale(float value);
    void OnSelectTheme();
    void OnClickStartBtn();
    void OnClickThemeBtn();
    void OnChangeCurrentTheme(const std::any& data);
    void OnBeginScroll(const std::any& data);
    void OnEndScroll(const std::any& data);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTheme();
    bool m_listening = false;
};

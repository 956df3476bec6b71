// The HUD over the battle (screen GameView): the level number, the player's gold, the kill
// counter with its slider (on a boss level, once the boss is out, the boss's health bar),
// the pause button, the fade from and to black, the skill's tip after a skill choice and
// the new-item banner with its flying icon. It keeps itself current through events only,
// and only while it is open.
#pragma once

#include <any>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "screens/DropGoodsEffectUI.h"
#include "screens/NameContract.h"
#include "screens/UIItemBlood.h"

class GameView : public UIBase {
public:
    static constexpr float kFadeOutSeconds = 1.0f;
    static constexpr float kFadeInSeconds = 5.1f;
    static constexpr float kTipsSeconds = 3.0f;
    static constexpr float kDownBarSeconds = 1.0f;
    static constexpr float kPointDistanceStep = 0.1f;
    static constexpr float kMinRadiusStep = 0.05f;
    static constexpr engine::Color kDeathFade{0.21f, 0.25f, 0.31f, 0.0f};
    static constexpr std::array<NamedWidget, 5> kNames = {{{"PauseButton", "Button"},
                                                           {"Btn_addition", "Button"},
                                                           {"Btn_subtraction", "Button"},
                                                           {"Btn_addition_1", "Button"},
                                                           {"Btn_subtraction_1", "Button"}}};

    ViewTools::ObjectMap gameobjDic;
    engine::Handle<engine::Button> PauseButton;
    engine::Handle<engine::Button> Btn_addition;
    engine::Handle<engine::Button> Btn_subtraction;
    // Set in the template.
    engine::Handle<engine::Text> TxtLv;
    engine::Handle<engine::Text> TxtGold;
    engine::Handle<engine::Text> TxtMonsterNum;
    engine::Handle<engine::Slider> SliderNum;
    engine::Handle<engine::Text> TxtSpeed;
    engine::Handle<engine::Text> TxtSpeed_1;
    engine::Handle<engine::UIImage> ImgFade;
    engine::Handle<UIItemBlood> BossBloodUI;
    engine::Handle<DropGoodsEffectUI> DropGoodsEffectUi;
    engine::Handle<engine::GameObject> GoTips;
    engine::Handle<engine::Text> TxtTips;
    engine::Handle<engine::GameObject> DownBar;
    engine::Handle<engine::GameObject> StartObj;  // not used
    engine::Handle<engine::Button> startBtn;      // not used
    std::string SkillTip;                         // the tip the next fade from black shows

    // The whole HUD for the level being played; a boxed skill id queues that skill's tip.
    void Setup(const std::any& data);
    void OnChangeGold(const std::any& data);
    void OnMonsterNum(const std::any& data);
    void OnPlayerSpeed(const std::any& data);
    void OnPlayerDead(const std::any& data);
    void OnBossAppear(const std::any& data);
    void OnBossBlood(const std::any& data);
    void OnGetQuipEffect(const std::any& data);
    void OnNextLevel(const std::any& data) { Setup(data); }

    void OnPauseButton();
    void ShowBossBloodUI(bool isShow);
    void ShowDownBar(bool isShow);
    void HideDownBar();
    void ShowTips(const std::string& text);
    void HideTips();
    void ShowFadeOut();
    void ShowFadeIn();
    // The move stick's tuning; nothing without a stick.
    void OnAdditionButton();
    void OnSubtractionButton();
    void OnAdditionButton_1();
    void OnSubtractionButton_1();

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;

private:
    void Fade(engine::Color from, float toAlpha, float seconds);
    void ChangePointDistance(float step);
    void ChangeMinRadius(float step);
    // Whole numbers written into reused buffers, so a battle frame allocates nothing.
    void SetNumber(engine::Text* text, int value, std::string& buffer);
    std::string m_goldText;
    std::string m_counterText;
};

ENGINE_COMPONENT(GameView, UIBase, TxtLv, TxtGold, TxtMonsterNum, SliderNum, TxtSpeed, TxtSpeed_1, ImgFade,
                 BossBloodUI, DropGoodsEffectUi, GoTips, TxtTips, DownBar, StartObj, startBtn);
ENGINE_METHODS(GameView, HideTips, HideDownBar);

// The stone mini-game's three screens: the end screen with the score, the level's
// progress and a reward multiplier; the play HUD with gold, score, progress and pause;
// the game-over screen. No screen of the live game opens them; their templates find
// their widgets by child path.
#pragma once

#include <any>
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ImageProcess.h"
#include "framework/UIBase.h"

class EndView : public UIBase {
public:
    static constexpr std::array<int, 29> EndRewardPowers = {3, 2, 6, 5, 2, 4, 2, 5, 6, 4, 6, 2, 2, 5, 3,
                                                            4, 4, 6, 2, 3, 5, 5, 2, 4, 6, 4, 3, 2, 6};
    static constexpr const char* kRewardPowerIndexKey = "OffLineRewardPowerIndex";

    engine::Handle<engine::Button> ContinueBtn;
    engine::Handle<engine::Text> curScoreText;
    engine::Handle<engine::Text> maxScoreText;
    engine::Handle<ImageProcess> imageProcess;
    engine::Handle<engine::Text> processText;
    engine::Handle<engine::Text> levelone;
    engine::Handle<engine::Text> leveltwo;
    engine::Handle<engine::Text> getStarText;
    engine::Handle<engine::Button> btnCollect;
    engine::Handle<engine::Text> numText;
    float p = 7.0f;        // the reward multiplier
    float getGold = 0.0f;  // never set

    // The next entry of the table, walking it in order across displays.
    [[nodiscard]] static int GetEndRewardPower();
    void OnClickContinueBtn();
    void OnClickBtnCollect() {}
    void OnVideoSuccess();

protected:
    void OnCreate() override;
    void OnDisplay() override;

private:
    void End();
};

class PlayView : public UIBase {
public:
    engine::Handle<engine::Text> GoldText;
    engine::Handle<engine::Text> ScoreText;
    engine::Handle<ImageProcess> process;
    engine::Handle<engine::Text> leftLevel;
    engine::Handle<engine::Text> rightLevel;
    engine::Handle<engine::Button> PauseBtn;

    // Runs the game again when it is paused; otherwise pauses it and opens the pause screen.
    void OnClickPauseBtn();
    void OnChangeGold(const std::any& data);
    void OnChangeLevelProcess(const std::any& data);
    void OnChangeScore(const std::any& data);

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;
};

class ResurrectionView : public UIBase {
public:
    engine::Handle<engine::Button> MorelifeBtn;
    engine::Handle<engine::Button> AgainBtn;
    engine::Handle<engine::Button> ContinueBtn;  // found, not bound

    // Clears the stone game's objects, runs time again and closes this screen and the HUD.
    static void IsNewGame();
    void OnClickMorelifeBtn() {}
    void OnClickAgainBtn() { OnClickContinueBtn(); }
    void OnClickContinueBtn();
    void OnVideoCallBack() {}

protected:
    void OnCreate() override;
};

ENGINE_COMPONENT(EndView, UIBase);
ENGINE_COMPONENT(PlayView, UIBase);
ENGINE_COMPONENT(ResurrectionView, UIBase);

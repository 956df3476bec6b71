// Names of the bus events for gold, run state, stamina, themes, rewarded video and the
// stone mini-game, plus a few names that nothing raises any more.
#pragma once

#include <string_view>

struct EventNames {
    static constexpr std::string_view OnChangeGold = "OnChangeGold";              // int change
    static constexpr std::string_view OnRefreshGameState = "OnRefreshGameState";  // GameState
    static constexpr std::string_view OnRefreshStrengthValue = "OnRefreshStrengthValue";
    static constexpr std::string_view OnChangeCurrentTheme = "OnChangeCurrentTheme";
    static constexpr std::string_view OnVideoCallBack = "OnVideoCallBack";            // VideoCallBack
    static constexpr std::string_view OnChangeLevelProcess = "OnChangeLevelProcess";  // float progress
    static constexpr std::string_view OnChangeScore = "OnChangeScore";
    static constexpr std::string_view OnRefreshCameraType = "OnRefreshCameraType";
    static constexpr std::string_view OnChangeGoldNum = "OnChangeGoldNum";
    static constexpr std::string_view OnLoadThingsChange = "OnLoadThingsChange";
    static constexpr std::string_view OnOnceGetCoinsChange = "OnOnceGetCoinsChange";
    static constexpr std::string_view OnBtnInteractableChange = "OnBtnInteractableChange";
    static constexpr std::string_view OnShowOnceGetCoins = "OnShowOnceGetCoins";
    static constexpr std::string_view OnColGetCoinsShow = "OnColGetCoinsShow";
    static constexpr std::string_view OnRefreshFlyState = "OnRefreshFlyState";
};

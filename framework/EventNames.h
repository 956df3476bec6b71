// Names of the bus events for gold, run state, stamina, themes, rewarded video and the
// stone mini-game, plus a few names that nothing raises any more.
#pragma once

#include "framework/EventName.h"

enum class GameState;      // game/GameState.h
enum class VideoCallBack;  // services/VideoCallBack.h

struct EventNames {
    static constexpr EventName<int> OnChangeGold{"OnChangeGold"};
    static constexpr EventName<GameState> OnRefreshGameState{"OnRefreshGameState"};
    static constexpr EventName<void> OnRefreshStrengthValue{"OnRefreshStrengthValue"};
    static constexpr EventName<void> OnChangeCurrentTheme{"OnChangeCurrentTheme"};
    static constexpr EventName<VideoCallBack> OnVideoCallBack{"OnVideoCallBack"};
    static constexpr EventName<float> OnChangeLevelProcess{"OnChangeLevelProcess"};
    static constexpr EventName<double> OnChangeScore{"OnChangeScore"};
    static constexpr EventName<void> OnRefreshCameraType{"OnRefreshCameraType"};
    static constexpr EventName<void> OnChangeGoldNum{"OnChangeGoldNum"};
    static constexpr EventName<void> OnLoadThingsChange{"OnLoadThingsChange"};
    static constexpr EventName<void> OnOnceGetCoinsChange{"OnOnceGetCoinsChange"};
    static constexpr EventName<void> OnBtnInteractableChange{"OnBtnInteractableChange"};
    static constexpr EventName<void> OnShowOnceGetCoins{"OnShowOnceGetCoins"};
    static constexpr EventName<void> OnColGetCoinsShow{"OnColGetCoinsShow"};
    static constexpr EventName<void> OnRefreshFlyState{"OnRefreshFlyState"};
};

// The real game scene run from its main menu into the first level, with the HUD open.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/MapManager.h"
#include "screens/GameView.h"
#include "screens/NoticeView.h"
#include "tests/screens/MenuFixture.h"

namespace screentest {

// Frames of one second at the stepped clock's 1/60 s.
inline constexpr int kSecond = 60;

class RunTest : public GameTest {
protected:
    // From the menu's start button into level 1; the HUD is open once it returns true.
    bool StartRun() {
        if (!BootToMenu()) return false;
        ui.Frames(kSettleFrames);
        return StartFromMenu();
    }
    // Taps the menu's start button, then the notice's first chapter, as a player does.
    bool StartFromMenu() {
        if (!ui.Tap(UITYPE::MainView, "StartButton")) return false;
        // The start button opens the boss notice; its first chapter starts the run.
        auto* notice = UIManager::Instance().GetOpenUI<NoticeView>(UITYPE::NoticeView);
        if (notice == nullptr || notice->noticeList.empty()) return false;
        if (!ui.Tap(notice->noticeList.front()->HomeButton->GetGameObject())) return false;
        return ui.WaitForView(UITYPE::GameView, 10);
    }
    static GameView* Hud() { return UIManager::Instance().GetOpenUI<GameView>(UITYPE::GameView); }
    static GameCtrl* Controller() { return engine::Object::FindObjectOfType<GameCtrl>(); }
    static MapManager* Waves() { return MapManager::Instance(); }
    static bool Shown(const engine::GameObject* object) {
        return object != nullptr && object->IsActiveInHierarchy();
    }
};

}  // namespace screentest

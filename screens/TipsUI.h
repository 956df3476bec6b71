// The tip panel (screen TipsUI): a small panel with one line of text that closes itself
// one second after it is shown, counted on real time so that it also closes while the
// game is paused.
#pragma once

#include <array>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "framework/ToolsTimer.h"
#include "framework/UIBase.h"
#include "screens/NameContract.h"

class TipsUI : public UIBase {
public:
    static constexpr std::string_view kTipsPath = "Tips";
    static constexpr std::string_view kTimerName = "TipsTimer";
    static constexpr float kShowSeconds = 1.0f;
    static constexpr std::array<NamedWidget, 1> kNames = {{{kTipsPath, "Text"}}};

    engine::Handle<engine::Text> Tips;
    engine::Handle<Tools::Timer> timer;

    // Shows the text and closes the panel after a second of game time.
    void Play(const std::string& text);

protected:
    void OnCreate() override;
    void OnDisplay() override;

private:
    engine::Coroutine Show();
};

ENGINE_COMPONENT(TipsUI, UIBase);

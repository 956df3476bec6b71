// The first screen of the game scene: loads the screen templates of a fixed list one
// after another behind a progress bar, then raises "OnRefreshGameState" with PrepareGame,
// on which the game controller opens the main menu. Shown once per process.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/UIBase.h"
#include "framework/ViewTools.h"
#include "screens/NameContract.h"

class LoadingView : public UIBase {
public:
    // In load order; "Prefabs/UI/MainView" twice as it always was.
    static constexpr std::array<std::string_view, 14> kLoadPaths = {
        "Prefabs/UI/ChooseSkillUIView", "Prefabs/UI/ChooseThemeView", "Prefabs/UI/EquipmentPopView",
        "Prefabs/UI/EquipmentView",     "Prefabs/UI/GameView",        "Prefabs/UI/MainView",
        "Prefabs/UI/MainView",          "Prefabs/UI/PauseView",       "Prefabs/UI/ReplayView",
        "Prefabs/UI/ResultView",        "Prefabs/UI/ShopView",        "Prefabs/UI/StageListUIPanel",
        "Prefabs/UI/StartView",         "Prefabs/UI/SupplyView"};
    // Both widgets are fields of the template; nothing is looked up by name.
    static constexpr std::array<NamedWidget, 0> kNames{};

    std::vector<std::string_view> loadPathList;
    int progress = 0;  // the index of the next path
    engine::Handle<engine::Slider> LoadingSlide;
    engine::Handle<engine::Text> ProgressText;
    ViewTools::ObjectMap gameobjDic;
    bool bComplete = false;  // declared, not used

    // Starts loading the path at `progress` and moves `progress` on.
    void OnLoad();
    // The bar's percentage for a number of finished loads: rounded up, in whole numbers.
    [[nodiscard]] static int Percent(int done, int total);

protected:
    void OnCreate() override;
    void OnDisplay() override;

private:
    engine::Coroutine LoadRoutine(std::string_view path);
    void OnLoadComplete(engine::GameObject* loaded);
    std::optional<engine::ResourceRequest> m_request;  // the load in progress; one at a time
};

// The result screen (screen ResultView), opened at every end of a run: the won or lost
// banner, the theme of the level played, the run's gold, the row of items found in the run
// and the way home. It also holds a video reward offer (the current result-reward row)
// whose button every display leaves hidden.
#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "screens/EquipItemUI.h"
#include "screens/NameContract.h"

namespace LocalModels::Bean {
class Result_Reward_Data;
}

class ResultView : public UIBase {
public:
    static constexpr int kRowLength = 5;        // found items per row
    static constexpr float kCellStep = 180.0f;  // between two cells of a row
    static constexpr float kFirstRowY = -70.0f;
    static constexpr float kRowStep = 200.0f;  // between two rows
    static constexpr std::array<NamedWidget, 16> kNames = {{{"shibai", ""},
                                                            {"shengli", ""},
                                                            {"ThemeNum", "Text"},
                                                            {"HomeButton", "Button"},
                                                            {"RewardButton", "Button"},
                                                            {"qiandai", ""},
                                                            {"GoldText", "Text"},
                                                            {"zhuangbei", "UIImage"},
                                                            {"GetReward", ""},
                                                            {"GetQiandai", ""},
                                                            {"GetEquip", ""},
                                                            {"GetEquipIcon", "UIImage"},
                                                            {"GetEquipIconBg", "UIImage"},
                                                            {"EquipDescText", "Text"},
                                                            {"GoReward", ""},
                                                            {"TxtGold", "Text"}}};

    engine::Handle<engine::GameObject> shibai;
    engine::Handle<engine::GameObject> shengli;
    engine::Handle<engine::Text> ThemeNum;
    engine::Handle<engine::Button> HomeButton;
    engine::Handle<engine::Button> RewardButton;
    engine::Handle<engine::GameObject> qiandai;
    engine::Handle<engine::Text> GoldText;
    engine::Handle<engine::UIImage> zhuangbei;
    engine::Handle<engine::GameObject> GetReward;
    engine::Handle<engine::GameObject> GetQiandai;
    engine::Handle<engine::GameObject> GetEquip;
    engine::Handle<engine::UIImage> GetEquipIcon;
    engine::Handle<engine::UIImage> GetEquipIconBg;
    engine::Handle<engine::Text> EquipDescText;
    engine::Handle<engine::GameObject> GoReward;
    engine::Handle<engine::Text> TxtGold;
    const LocalModels::Bean::Result_Reward_Data* rewarddata = nullptr;
    engine::Handle<EquipItemUI> EquipItemUIPrefab;  // set in the template
    std::vector<engine::Handle<EquipItemUI>> _equipListItemUiArr;

    void OnClickHomeButton();
    void OnClickReward();
    void ShowVideoSuccess();
    // Where cell i of n found items stands under GoReward.
    [[nodiscard]] static engine::Vector3 CellPosition(int index, int count);

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;

private:
    void ShowOutcome();
    void ShowRewardOffer();
    void ShowFoundItems();
};

ENGINE_COMPONENT(ResultView, UIBase, EquipItemUIPrefab);

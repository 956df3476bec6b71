// The theme list's parts: a stage card of the carousel (`StageListOneCtrl`), its unused
// skill badge (`StageListSkillsCtrl`), the carousel of stage cards
// (`ScrollIntStageListCtrl`) and the list's controller (`StageListUICtrl`) with its title,
// lock line and confirm button. Every widget is set in the theme list's template.
#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ScrollIntCtrl.h"

class MapLevelDataModule;

class StageListSkillsCtrl : public engine::Behaviour {
public:
    engine::Handle<engine::RectTransform> imageRect;
    engine::Handle<engine::Text> Text_Value;

    // The value beside the image, both centred together on the badge.
    void Refresh(const std::string& value);
};

class StageListOneCtrl : public engine::Behaviour {
public:
    static constexpr std::string_view kStagePicturePrefix = "Prefabs/UI/UIPanel/MainUI/Stage/Stage";

    engine::Handle<engine::GameObject> commonparent;
    engine::Handle<engine::GameObject> commingparent;
    engine::Handle<engine::Text> Text_CommingSoon;
    engine::Handle<engine::Text> Text_Content;
    engine::Handle<engine::Text> Text_Stage;
    engine::Handle<engine::Text> Text_Info;
    engine::Handle<engine::Text> Text_Level;
    engine::Handle<engine::Transform> stageparent;
    engine::Handle<StageListSkillsCtrl> mSkillsCtrl;
    engine::Handle<engine::GameObject> stageitem;  // the stage picture made last
    int stageId = 0;
    bool bCommingSoon = false;

    // Shows stage `stage` (from 1), or the coming-soon look past the last theme.
    void Init(int stage, int themeCount);

private:
    void InitStage();
};

class ScrollIntStageListCtrl : public ScrollIntCtrl<StageListOneCtrl> {
protected:
    void Awake() override;
};

class StageListUICtrl : public engine::Behaviour {
public:
    static constexpr std::string_view kShowClip = "Info_Show";
    static constexpr std::string_view kHideClip = "Info_Hide";
    static constexpr std::string_view kComingSoonTitle = "Reach Stage";
    static constexpr float kCarouselSpeed = 2.0f;

    MapLevelDataModule* m_maplevelDataModule = nullptr;
    engine::Handle<engine::Animation> titleani;
    engine::Handle<engine::Text> Text_Title;
    engine::Handle<engine::GameObject> title_normal;
    engine::Handle<engine::GameObject> title_hero;
    engine::Handle<engine::GameObject> titleparent;
    engine::Handle<engine::GameObject> window;
    engine::Handle<engine::Button> Button_Close;
    engine::Handle<engine::Button> Button_Change;
    engine::Handle<engine::Text> Text_Change;
    engine::Handle<engine::GameObject> lockparent;
    engine::Handle<engine::Text> Text_Lock;
    engine::Handle<ScrollIntStageListCtrl> mScrollInt;
    engine::Handle<engine::RectTransform> mScrollChild;
    engine::Handle<engine::GameObject> copyStage;
    int MaxStage = 0;
    int mCurrentMaxStage = 0;
    int mCurrentStage = 0;
    bool m_bHeroModeUnlock = false;  // declared, not used

    void OnCreate();
    void OnDisplay();
    void OnHide();
    void InitUI() {}
    void UpdateUI() {}
    void ChangeOnClick();
    void CloseOnClick();
    void OnBeginDrag();
    void UpdateOne(int index, StageListOneCtrl* card);
    void UpdateSize(int index, StageListOneCtrl* card) {
        (void)index;
        (void)card;
    }
    void OnScrollEnd(int index, StageListOneCtrl* card);

private:
    void PlayTitle(std::string_view clip);
};

ENGINE_COMPONENT(StageListSkillsCtrl, engine::Behaviour, imageRect, Text_Value);
ENGINE_COMPONENT(StageListOneCtrl, engine::Behaviour, commonparent, commingparent, Text_CommingSoon,
                 Text_Content, Text_Stage, Text_Info, Text_Level, stageparent, mSkillsCtrl);
ENGINE_COMPONENT(StageListUICtrl, engine::Behaviour, titleani, Text_Title, title_normal, title_hero,
                 titleparent, window, Button_Close, Button_Change, Text_Change, lockparent, Text_Lock,
                 mScrollInt, mScrollChild, copyStage);

// The skill roll between two levels (screen ChooseSkillUIView): three reels of three
// cells like a slot machine, filled from the level's skill groups, spinning for about a
// second of real time over the paused game; the player taps one of the three centre cells.
// The keeper in the corner is the one the bartender's building shows.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "framework/ViewTools.h"
#include "screens/ChooseSkillItem.h"

class ChooseSkillUIView : public UIBase {
public:
    ViewTools::ObjectMap gameobjDic;
    // Set in the template.
    engine::Handle<engine::GameObject> cantclickObj;
    std::vector<engine::Handle<ChooseSkillItem>> chooseones;  // reel by reel, each by place
    std::vector<engine::Handle<engine::Text>> skillnameList;  // one label per reel
    engine::Handle<engine::UIImage> ImgBoy;
    engine::Handle<engine::UIImage> ImgGirl;

    // The nine ids of this display's roll, reel by reel.
    [[nodiscard]] std::vector<int> GetSkill9() const;
    // The opening animation's end: the cells take taps from now on.
    void OnSkillActionEnd();

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnRegisterEvent() override { UIBase::OnRegisterEvent(); }
    void OnUnregisterEvent() override { UIBase::OnUnregisterEvent(); }
};

ENGINE_COMPONENT(ChooseSkillUIView, UIBase, cantclickObj, chooseones, skillnameList, ImgBoy, ImgGirl);
ENGINE_METHODS(ChooseSkillUIView, OnSkillActionEnd);

// The theme list (screen ChooseThemeView): the carousel of stage cards, one per theme and a
// closing coming-soon card, with the centred theme's title, its lock line and the confirm
// button that makes it the current theme. The list itself is `StageListUICtrl` on "offset".
#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "framework/UIBase.h"
#include "screens/NameContract.h"
#include "screens/StageList.h"

class ChooseThemeView : public UIBase {
public:
    static constexpr std::array<NamedWidget, 1> kNames = {{{"offset", "StageListUICtrl"}}};

    engine::Handle<StageListUICtrl> stagelistCtrl;

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnHide() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;
};

ENGINE_COMPONENT(ChooseThemeView, UIBase);

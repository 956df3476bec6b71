// The boss notice (screen NoticeView): one button per boss chapter of the current theme,
// with the boss's picture and the gold the boss pays; a boss button starts its chapter.
// Built at each display, removed at each hide. Its close button goes back to the menu,
// so a theme without chapters never strands the player on an empty list.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIBase.h"
#include "screens/NameContract.h"

class NoticeData;

// One boss button (template "Prefabs/UI/Notice_BossItem").
class NoticeItem : public engine::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/Notice_BossItem";
    // Shown when the boss pays no row of its own.
    static constexpr std::string_view kDefaultGold = "600";
    static constexpr std::array<NamedWidget, 3> kNames = {
        {{"BossImage", "UIImage"}, {"TxtGold", "Text"}, {"HomeButton", "Button"}}};

    engine::Handle<engine::UIImage> BossImage;
    engine::Handle<engine::Text> TxtGold;
    engine::Handle<engine::Button> HomeButton;
    const NoticeData* noticeData = nullptr;  // the catalogue's, which outlives the button

    void UpdateData(const NoticeData& data);
    void OnClickHomeButton();

protected:
    void Awake() override;
};

class NoticeView : public UIBase {
public:
    static constexpr std::array<NamedWidget, 2> kNames = {{{"list", ""}, {"CloseButton", "Button"}}};

    engine::Handle<engine::GameObject> list;
    engine::Handle<engine::Button> CloseButton;
    std::vector<engine::Handle<NoticeItem>> noticeList;

    void OnClickCloseButton();

protected:
    void OnCreate() override;
    void OnDisplay() override;
    void OnHide() override;
    void OnRegisterEvent() override;
    void OnUnregisterEvent() override;
};

ENGINE_COMPONENT(NoticeItem, engine::Behaviour);
ENGINE_COMPONENT(NoticeView, UIBase);

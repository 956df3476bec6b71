/*
 * Shows the current theme's boss chapters as a list of buttons, made on each display and destroyed
 * on each hide. Pressing one stores its boss id, closes the notice and raises the Game state; the
 * close button returns to the main menu instead. An item fills its widgets from the chapter it is
 * given and refers back to that chapter when pressed.
 */
#include "screens/NoticeView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/DataManager.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "framework/MyUtils.h"
#include "framework/UIManager.h"
#include "game/GameCtrl.h"
#include "game/GameState.h"
#include "game/MapLevelDataModule.h"
#include "screens/ScreenSprites.h"

using namespace engine;

void NoticeItem::Awake() {
    const WidgetLookup widgets(GetGameObject(), "NoticeItem");
    BossImage = widgets.Get<UIImage>("BossImage");
    TxtGold = widgets.Get<Text>("TxtGold");
    HomeButton = widgets.Get<Button>("HomeButton");
    UIBase::SetBtnFunc(HomeButton.Get(), [this] { OnClickHomeButton(); });
}

void NoticeItem::UpdateData(const NoticeData& data) {
    // Keeps the address, not a copy, so the chapter must stay in place for as long as the item can
    // be pressed.
    noticeData = &data;
    if (UIImage* picture = BossImage.Get())
        picture->SetSprite(ScreenSprites::LoadOrFallback(ScreenSprites::BossPicture(data._bossId)));
    if (Text* gold = TxtGold.Get()) {
        const auto* reward =
            DataManager::Instance().localDataManager.GetDrop_DropBossModelInstance().GetElementById(
                data._bossId);
        // A boss without a row in the drop table shows kDefaultGold.
        gold->SetText(reward != nullptr ? std::to_string(reward->Gold) : std::string(kDefaultGold));
    }
}

void NoticeItem::OnClickHomeButton() {
    // Until UpdateData has run there is no boss to start, so a press does nothing.
    if (noticeData == nullptr) return;
    GameCtrl::curBoosId = noticeData->_bossId;
    // Closing removes this very button: its object goes only at the frame's end.
    UIManager::Instance().CloseUI(UITYPE::NoticeView);
    EventManager::Instance().InvokeEvent(EventNames::OnRefreshGameState, GameState::Game);
}

void NoticeView::OnCreate() {
    UIBase::OnCreate();
    const WidgetLookup widgets(GetGameObject(), "NoticeView");
    list = widgets.Object("list");
    CloseButton = widgets.Get<Button>("CloseButton");
    UIBase::SetBtnFunc(CloseButton.Get(), [this] { OnClickCloseButton(); });
}

void NoticeView::OnRegisterEvent() {
    UIBase::OnRegisterEvent();
}

void NoticeView::OnUnregisterEvent() {
    UIBase::OnUnregisterEvent();
}

void NoticeView::OnDisplay() {
    UIBase::OnDisplay();
    const auto* catalogue = DataManager::Instance().GetDataModule<MapLevelDataModule>();
    const int theme = GameCtrl::CurrentTheme();
    const auto* chapters = catalogue != nullptr ? catalogue->getNoticeDataByThemeId(theme) : nullptr;
    if (chapters == nullptr || chapters->Empty()) {
        Log::Error("NoticeView: theme {} has no boss chapters; the notice is empty", theme);
        return;
    }
    // Without the list object the buttons are placed under the screen itself.
    Transform* parent = list.Get() != nullptr ? list->GetTransform() : GetTransform();
    for (const auto& [bossId, chapter] : *chapters) {
        GameObject* button = MyUtils::AddPrefabByName(NoticeItem::kTemplate, parent);
        if (button == nullptr) {
            Log::Error("NoticeView: no template \"{}\"; boss {} has no button", NoticeItem::kTemplate,
                       bossId);
            continue;
        }
        auto* item = button->GetComponent<NoticeItem>();
        // A template that lacks the component gets one here, so every button that was made can be
        // filled and later removed through noticeList.
        if (item == nullptr) item = button->AddComponent<NoticeItem>();
        noticeList.emplace_back(item);
        // Comes after the component is in place, because it writes to the widgets that Awake looks
        // up.
        item->UpdateData(chapter);
    }
}

void NoticeView::OnHide() {
    UIBase::OnHide();
    for (const Handle<NoticeItem>& handle : noticeList) {
        if (NoticeItem* item = handle.Get()) {
            // Out of the layout at once; the object itself goes at the frame's end.
            item->GetGameObject()->SetActive(false);
            Object::Destroy(item->GetGameObject());
        }
    }
    // The next display appends to this list, so it must start empty or old handles would pile up
    // in it.
    noticeList.clear();
}

void NoticeView::OnClickCloseButton() {
    // The reverse of MenuActions::OpenNotice, which closes the main menu when it opens this
    // screen.
    UIManager::Instance().CloseUI(UITYPE::NoticeView);
    UIManager::Instance().OpenUI(UITYPE::MainView);
}

// The equipment page and its detail popup as a player uses them from the menu's gear tab:
// the sorted list and the sort button, the popup's texts and its green or red differences,
// putting an item on and taking it off (slot cells, attack), upgrades and their feedback
// (refused ones earn none), the marks of a cell, an emptied cell, the listeners of cells
// across visits, and a scene without the model child.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/Analytics.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "framework/EventConfig.h"
#include "framework/GameApp.h"
#include "framework/EventManager.h"
#include "model/EquipManager.h"
#include "model/RoleManager.h"
#include "screens/EquipDetailView.h"
#include "screens/EquipView.h"
#include "tests/screens/MenuFixture.h"

namespace screentest {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Plays the equipment page through taps and compares what it shows with the item and role
// managers. A test usually boots the menu, gives the player items, opens the page from its tab and
// then finds a cell by item id to open its popup. Changes made in the popup or directly in the
// manager must reach the list, the slot cells, the attack value and the 3D model without the page
// being reopened. The cell helpers skip inactive cells, so they report what the player would see.
class EquipmentPageTest : public GameTest {
protected:
    static EquipManager& Items() { return *DataManager::Instance().EquipManager; }
    static std::shared_ptr<EquipInfoVO> Own(int configId) { return Items().AddEquip(configId); }
    // Null when the tab cannot be tapped. The settling frames let the page come to rest before a
    // test taps its cells.
    EquipView* OpenPage() {
        if (!ui.Tap(UITYPE::MainView, "Button_0")) return nullptr;
        ui.Frames(kSettleFrames);
        return Menu()->m_EquipView.Get();
    }
    // Gives the ids in display order. The array can also hold cells that are switched off, and
    // these are left out. An active cell is expected to hold an item, because its ConfigId is read
    // without a check.
    static std::vector<int32_t> ListConfigIds(const EquipView* page) {
        std::vector<int32_t> ids;
        for (const auto& handle : page->_equipListItemUiArr) {
            const EquipItemUI* cell = handle.Get();
            if (cell != nullptr && cell->GetGameObject()->IsActiveSelf())
                ids.push_back(cell->Item()->ConfigId);
        }
        return ids;
    }
    // Searches by the item's own id, not by its config id, which several owned items may share.
    static EquipItemUI* CellOf(const EquipView* page, int64_t id) {
        for (const auto& handle : page->_equipListItemUiArr) {
            EquipItemUI* cell = handle.Get();
            if (cell != nullptr && cell->GetGameObject()->IsActiveSelf() && cell->Item()->Id == id)
                return cell;
        }
        return nullptr;
    }
    // Taps the cell on screen, as the player does; the popup that opens.
    EquipDetailView* TapCell(EquipItemUI* cell) {
        // Null either when the tap does not land or when it opens no popup, so one assertion in
        // the test covers both.
        if (!ui.Tap(cell->GetGameObject())) return nullptr;
        return UIManager::Instance().GetOpenUI<EquipDetailView>(UITYPE::EquipDetailView);
    }
    static int Attack() { return RoleManager::PlayerRoleInfo->RoleAttributes->Attack; }
};

TEST_F(EquipmentPageTest, TheListShowsTheUnwornItemsByQualityAndTheSortButtonFlipsIt) {
    ASSERT_TRUE(BootToMenu());
    // Added in an order that matches neither expected list, so a page that does not sort at all
    // cannot pass.
    Own(111);
    Own(213);
    Own(312);
    Own(114);
    (void)Analytics::Take();
    EquipView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // By quality the last digits of these ids run 4, 3, 2, 1, the best first.
    EXPECT_EQ(ListConfigIds(page), (std::vector<int32_t>{114, 213, 312, 111}));
    EXPECT_EQ(TextOf(page->TxtBtnSort.Get()), "Quality");
    const auto& events = Analytics::Kept();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const AnalyticsEvent& event) {
        return event.kind == AnalyticsEvent::Kind::ScreenClick && event.name == "EnterEquipment";
    }));
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "BtnSort"));
    EXPECT_EQ(TextOf(page->TxtBtnSort.Get()), "Classify");
    // By class the first digits run 1, 1, 2, 3, and within the shared class 114 still stands
    // before 111.
    EXPECT_EQ(ListConfigIds(page), (std::vector<int32_t>{114, 111, 213, 312}));
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "BtnSort"));
    EXPECT_EQ(TextOf(page->TxtBtnSort.Get()), "Quality");
    EXPECT_EQ(ListConfigIds(page), (std::vector<int32_t>{114, 213, 312, 111}));
}

TEST_F(EquipmentPageTest, WearingFromThePopupFillsTheSlotRaisesAttackAndShowsAGreenDifference) {
    ASSERT_TRUE(BootToMenu());
    const auto worn = Own(111);  // attack 8
    // Both items are weapons. This one is worn before the page opens, so the popup of the other
    // has something to compare with.
    Items().PutOnEquip(worn->Id);
    const auto better = Own(113);  // attack 20
    EquipView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EquipItemUI* cell = CellOf(page, better->Id);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(IsActive(cell->ImgIsNew.Get()));
    EquipDetailView* detail = TapCell(cell);
    ASSERT_NE(detail, nullptr);
    // Opening the popup is enough to mark the item as seen, and the mark on the cell below it
    // disappears at once.
    EXPECT_FALSE(better->IsNew);
    EXPECT_FALSE(IsActive(cell->ImgIsNew.Get()));
    EXPECT_EQ(TextOf(detail->TxtName.Get()), "Twin Blasters");
    EXPECT_EQ(TextOf(detail->TxtLv.Get()), "Lv:1/30");
    EXPECT_EQ(TextOf(detail->TxtQuality.Get()), "Rare");
    EXPECT_EQ(TextOf(detail->TxtBtnEquip.Get()), "Put on");
    // The difference is measured against the worn weapon: 20 - 8 = +12, in green.
    EXPECT_EQ(TextOf(detail->TxtProps.Get()), "Attack + 20 (<color=#00ff00>+12</color>)\n");
    EXPECT_EQ(TextOf(detail->TxtUpgradeCost.Get()), "x50");

    // Read while the old weapon is still worn. The swap removes 8 and adds 20, so the total must
    // rise by 12, the number the popup promised.
    const int before = Attack();
    ASSERT_TRUE(ui.Tap(UITYPE::EquipDetailView, "BtnEquip"));
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::EquipDetailView), nullptr);
    EXPECT_EQ(Attack(), before + 12);
    EXPECT_TRUE(Items().IsPlayerEquipById(better->Id));
    EquipItemUI* slot = page->_palyerEquipItemUIDict[EQUIP_TYPE::WEAPON].Get();
    ASSERT_NE(slot, nullptr);
    // Compares pointers: the slot holds the very item that was put on, not an equal copy.
    EXPECT_EQ(slot->Item(), better);
    EXPECT_EQ(slot->ItemType(), EquipItemUITYPE::EQUIPITEMUI);
    EXPECT_TRUE(slot->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(ListConfigIds(page), std::vector<int32_t>{111});  // the old one is back in the list
    EXPECT_NE(TextOf(page->TxtProps.Get()).find("ATK " + std::to_string(Attack())), std::string::npos);
}

TEST_F(EquipmentPageTest, AWornItemsPopupOffersPutOffWithoutDifferencesAndTakingItOffEmptiesTheSlot) {
    ASSERT_TRUE(BootToMenu());
    const auto worn = Own(211);
    Items().PutOnEquip(worn->Id);
    EquipView* page = OpenPage();
    EquipItemUI* slot = page->_palyerEquipItemUIDict[EQUIP_TYPE::CLOTHES].Get();
    ASSERT_NE(slot, nullptr);
    // A slot cell opens the same popup as a list cell. The item being worn decides what the button
    // says and does.
    EquipDetailView* detail = TapCell(slot);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf(detail->TxtBtnEquip.Get()), "Put off");
    // A worn item has nothing to be compared with, so its lines carry no colour tag.
    EXPECT_EQ(TextOf(detail->TxtProps.Get()).find("<color"), std::string::npos);
    // The same button that puts an item on now takes it off. The slot cell is switched off and the
    // item returns to the list.
    ASSERT_TRUE(ui.Tap(UITYPE::EquipDetailView, "BtnEquip"));
    EXPECT_FALSE(Items().IsPlayerEquipById(worn->Id));
    EXPECT_FALSE(slot->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(ListConfigIds(page), std::vector<int32_t>{211});
}

TEST_F(EquipmentPageTest, AWorseItemShowsItsDifferenceInRed) {
    ASSERT_TRUE(BootToMenu());
    Items().PutOnEquip(Own(113)->Id);
    const auto worse = Own(111);
    // The worn weapon gives 20 and this one 8, so the difference is 8 - 20 = -12, in red.
    EXPECT_EQ(EquipDetailView::PropsText(*worse, false), "Attack + 8 (<color=#ff0000>-12</color>)\n");
}

TEST_F(EquipmentPageTest, APercentagePropertyLineEndsInThePercentSignAndOneBlank) {
    ASSERT_TRUE(BootToMenu());
    const auto item = Own(111);
    // The property type is changed on a copy of the config row, so the shared table keeps its
    // values.
    LocalModels::Bean::Equipment_EquipConfig percent = *item->CfgData;
    percent.upgradePropsType = 1;
    item->CfgData = &percent;
    EXPECT_EQ(EquipDetailView::PropsText(*item, true), "Attack + 8% \n");
    // A property without its name row.
    const EquipPropInfoVo attack = *item->EquipPropVoDict.Find(1);
    // The attack property was copied out above, because Clear empties the dictionary that Find
    // points into.
    item->EquipPropVoDict.Clear();
    // Key 99 has no name row, so the line falls back to the bare id while the value 8 and the
    // percent sign stay as they were.
    item->EquipPropVoDict.Set(99, attack);
    EXPECT_EQ(EquipDetailView::PropsText(*item, true), "propID:99 + 8% \n");
}

TEST_F(EquipmentPageTest, UpgradingRefreshesPopupListAndSlotAndPlaysTheFeedbackOnlyWhenItHappened) {
    ASSERT_TRUE(BootToMenu());
    // 60 gold pays the first step of 50 and leaves 10, which is too little for the next one at
    // 130. One tap therefore succeeds and a second attempt must be refused.
    RoleManager::PlayerRoleInfo->AddGold(60);
    const auto worn = Own(112);
    Items().PutOnEquip(worn->Id);
    EquipView* page = OpenPage();
    EquipItemUI* slot = page->_palyerEquipItemUIDict[EQUIP_TYPE::WEAPON].Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(IsActive(slot->ImgCanUpgrade.Get()));  // 60 gold pays the first step
    EquipDetailView* detail = TapCell(slot);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->IsEffectPlaying());
    ASSERT_TRUE(ui.Tap(UITYPE::EquipDetailView, "BtnUpgrade"));
    EXPECT_EQ(worn->Lv, 2);
    EXPECT_EQ(RoleManager::PlayerRoleInfo->Gold, 10);
    EXPECT_EQ(TextOf(detail->TxtLv.Get()), "Lv:2/20");
    EXPECT_EQ(TextOf(detail->TxtUpgradeCost.Get()), "x130");
    // The slot cell lies under the open popup and still has to follow the upgrade: new level, and
    // no upgrade mark once 10 gold cannot pay 130.
    EXPECT_EQ(TextOf(slot->TxtLv.Get()), "Lv.2");
    EXPECT_FALSE(IsActive(slot->ImgCanUpgrade.Get()));
    EXPECT_TRUE(detail->IsEffectPlaying());
    EXPECT_FALSE(detail->BtnUpgrade->IsInteractable());  // 10 gold is too little now
    // The first feedback must have ended before the refused attempt, or its remains could be
    // mistaken for new feedback. The handler is then called directly because the button is
    // disabled.
    ui.Frames(60);
    EXPECT_FALSE(detail->IsEffectPlaying());
    // Refused by the manager: nothing changes and no feedback plays.
    detail->OnBtnUpgrade();
    EXPECT_EQ(worn->Lv, 2);
    EXPECT_FALSE(detail->IsEffectPlaying());
}

TEST_F(EquipmentPageTest, AnEmptiedCellShowsNothingOfItsFormerItem) {
    ASSERT_TRUE(BootToMenu());
    Own(114);
    EquipView* page = OpenPage();
    EquipItemUI* cell = page->_equipListItemUiArr.front().Get();
    // Makes sure the cell really held something, otherwise the checks after emptying it would
    // prove nothing.
    ASSERT_NE(cell->Item(), nullptr);
    // Null is a valid argument and means an empty cell: level text, icon and new mark all have to
    // be cleared.
    cell->SetData(nullptr);
    EXPECT_EQ(cell->Item(), nullptr);
    EXPECT_EQ(TextOf(cell->TxtLv.Get()), "");
    EXPECT_EQ(cell->ImgIcon->GetSprite(), nullptr);
    EXPECT_FALSE(IsActive(cell->ImgIsNew.Get()));
}

TEST_F(EquipmentPageTest, VisitsLeaveOneUpgradeListenerPerActiveCell) {
    ASSERT_TRUE(BootToMenu());
    Own(111);
    Own(211);
    Items().PutOnEquip(Own(311)->Id);
    // Taken before the page has been opened, so no cell of a visit is part of the baseline.
    const int before = EventManager::Instance().ListenerCount(EventConfig::E_EQUIP_UPGRADE);
    // Each round opens the page and leaves it through another tab. A cell that kept its listener
    // on leaving would push the final count above the number of active cells.
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_NE(OpenPage(), nullptr);
        ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_1"));
        ui.Frames(kSettleFrames);
    }
    EquipView* page = OpenPage();
    // Two unworn items, 111 and 211, fill list cells and the worn 311 fills a slot cell: 2 + 1 =
    // 3.
    int activeCells = page->ShownListCells();
    for (const auto& [slot, handle] : page->_palyerEquipItemUIDict)
        activeCells += handle.Get() != nullptr && handle->GetGameObject()->IsActiveInHierarchy() ? 1 : 0;
    EXPECT_EQ(activeCells, 3);
    // Beside the menu's and the page's own, counted before, each active cell listens once.
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventConfig::E_EQUIP_UPGRADE) - before, 3);
}

TEST_F(EquipmentPageTest, TheModelCameraDrawsIntoThePagesImageOnlyWhileThePageIsShown) {
    ASSERT_TRUE(BootToMenu());
    const GameApp* app = GameApp::instance.Get();
    ASSERT_NE(app, nullptr);
    engine::Camera* camera = app->ui3dModelCamera.Get();
    ASSERT_NE(camera, nullptr);
    EquipView* page = Menu()->m_EquipView.Get();
    ASSERT_NE(page->RoleModel.Get(), nullptr);
    ASSERT_NE(camera->targetTexture, nullptr);
    // The page's image and the model camera share one texture from the start. Opening and closing
    // the page switches only the camera and the model on and off.
    EXPECT_EQ(page->ModelImage->texture, camera->targetTexture);
    EXPECT_FALSE(camera->IsEnabled());
    ASSERT_EQ(OpenPage(), page);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_TRUE(page->RoleModel->GetGameObject()->IsActiveSelf());
    // The model wears what the slots show, and follows a change.
    EXPECT_EQ(page->RoleModel->_avatarNameDict[EQUIP_TYPE::WEAPON],
              Role::GetDefaultAvatarName(EQUIP_TYPE::WEAPON));
    // The weapon goes on through the manager, without the popup, so the model has to react to the
    // change itself while the page stays open.
    Items().PutOnEquip(Own(113)->Id);
    EXPECT_EQ(page->RoleModel->_avatarNameDict[EQUIP_TYPE::WEAPON], "blaster_L;blaster_R");
    ASSERT_TRUE(ui.Tap(UITYPE::MainView, "Button_1"));
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_FALSE(page->RoleModel->GetGameObject()->IsActiveSelf());
}

TEST_F(EquipmentPageTest, ASceneWithoutTheModelChildSaysSoAndThePageWorksWithoutAModel) {
    // The scene is loaded on its own, without BootToMenu, so that the model child can be removed
    // before the menu's views look for it.
    ASSERT_TRUE(m_session.LoadGameScene());
    ui.Frames(1);
    const GameApp* app = GameApp::instance.Get();
    ASSERT_NE(app, nullptr);
    engine::Transform* child = app->ui3dModelCamera->GetTransform()->Find(EquipView::kModelChild);
    ASSERT_NE(child, nullptr);
    // Immediate, so the child is already missing when the menu opens in the frames that follow.
    engine::Object::DestroyImmediate(child->GetGameObject());
    // The capture starts before the menu is awaited, since the warning is logged while it opens.
    LogCapture capture;
    ASSERT_TRUE(ui.WaitForView(UITYPE::MainView, kMenuFrames));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no child \"nanyingxiong_huanzhuang\""));
    Own(111);
    EquipView* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ShownListCells(), 1);
    // Without a model the image is hidden rather than left blank, and the list still shows the one
    // item.
    EXPECT_FALSE(page->ModelImage->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace screentest

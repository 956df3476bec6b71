// The two screens between the menu and a run, as a player taps them: the boss notice of the
// current theme (its buttons, their pictures and gold, a boss starting its chapter, the way
// back, a theme without chapters) and the theme list (its cards, the coming-soon card, the
// lock line, confirming a theme, a saved theme outside the list, a missing stage picture).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "framework/Analytics.h"
#include "framework/EventManager.h"
#include "framework/EventNames.h"
#include "game/GameState.h"
#include "screens/ChooseThemeView.h"
#include "screens/NoticeView.h"
#include "screens/ScreenSprites.h"
#include "tests/screens/MenuFixture.h"

namespace screentest {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Vector2;

class NoticeTest : public GameTest {
protected:
    // Needs the menu open on a playable theme, since the start button is hidden otherwise. Returns
    // null if the tap fails or the notice is not open right after it; no further frames are waited
    // for.
    NoticeView* OpenNoticeFromTheMenu() {
        if (!ui.Tap(UITYPE::MainView, "StartButton")) return nullptr;
        return UIManager::Instance().GetOpenUI<NoticeView>(UITYPE::NoticeView);
    }
    // Keeps the order of the notice's list. An entry is null when its button has already been
    // destroyed, so callers check each one before use.
    static std::vector<NoticeItem*> Buttons(const NoticeView* notice) {
        std::vector<NoticeItem*> items;
        for (const auto& handle : notice->noticeList) items.push_back(handle.Get());
        return items;
    }
    // Searches all live objects instead of the notice's list, so a button that was dropped from
    // the list but not destroyed is counted too.
    static int LiveButtons() {
        return static_cast<int>(engine::Object::FindObjectsOfType<NoticeItem>().size());
    }
};

TEST_F(NoticeTest, StartOpensTheNoticeOfTheCurrentThemeWithEachBossPictureAndGold) {
    // Set before the boot, so the menu opens on theme 2, whose three chapters differ from the two
    // of theme 1.
    GameCtrl::SetcurrentMaxTheme(2);
    ASSERT_TRUE(BootToMenu());
    ASSERT_EQ(GameCtrl::CurrentTheme(), 2);
    NoticeView* notice = OpenNoticeFromTheMenu();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::MainView), nullptr);  // the menu closed itself
    const std::vector<NoticeItem*> items = Buttons(notice);
    ASSERT_EQ(items.size(), 3u);
    // Both arrays run in the order of the buttons: the first shows boss 1003 with 600 gold, the
    // last boss 1005 with 800.
    const int bosses[] = {1003, 1004, 1005};
    const char* gold[] = {"600", "700", "800"};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(items[i], nullptr);
        EXPECT_EQ(items[i]->noticeData->_bossId, bosses[i]);
        EXPECT_EQ(TextOf(items[i]->TxtGold.Get()), gold[i]);
        // The expected sprite comes from the same ScreenSprites helpers instead of a path written
        // out here, so the test holds no copy of the picture names.
        EXPECT_EQ(items[i]->BossImage->GetSprite(),
                  ScreenSprites::LoadOrFallback(ScreenSprites::BossPicture(bosses[i])));
        EXPECT_TRUE(IsActive(items[i]->HomeButton.Get()));
    }
}

TEST_F(NoticeTest, OpeningTheNoticeAgainShowsEachBossOnce) {
    ASSERT_TRUE(BootToMenu());
    ASSERT_NE(OpenNoticeFromTheMenu(), nullptr);
    ASSERT_TRUE(ui.Tap(UITYPE::NoticeView, "CloseButton"));
    ASSERT_TRUE(ui.WaitForView(UITYPE::MainView, 5));
    NoticeView* notice = OpenNoticeFromTheMenu();
    ASSERT_NE(notice, nullptr);
    // Destroyed objects go at the end of a frame, so one frame has to pass before the live buttons
    // are counted.
    ui.Frames(1);
    EXPECT_EQ(notice->noticeList.size(), 2u);
    // Theme 1 has two bosses. Buttons left over from the first opening would raise this count to 4
    // even if the notice's own list were right.
    EXPECT_EQ(LiveButtons(), 2);
}

TEST_F(NoticeTest, ABossButtonStartsItsChapterAndTheTappedButtonGoesAtTheFramesEnd) {
    GameCtrl::SetcurrentMaxTheme(2);
    ASSERT_TRUE(BootToMenu());
    NoticeView* notice = OpenNoticeFromTheMenu();
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->noticeList.size(), 3u);
    // A copy of the handle is taken before the tap because the list is emptied when the run
    // starts. The copy then shows whether the button itself is gone.
    engine::Handle<NoticeItem> second = notice->noticeList[1];
    ASSERT_TRUE(ui.Tap(second->HomeButton->GetGameObject()));
    // 1004 is the second boss of theme 2, so the id proves that the tapped button chose the
    // chapter and not the first one in the list.
    EXPECT_EQ(GameCtrl::curBoosId, 1004);
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::NoticeView), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<GameCtrl>()->gState, GameState::Game);
    EXPECT_EQ(second.Get(), nullptr);
    // Read through the pointer taken before the tap: closing the notice must empty its list but
    // leave the view object in place.
    EXPECT_TRUE(notice->noticeList.empty());
}

TEST_F(NoticeTest, AThemeWithoutChaptersShowsAnEmptyNoticeThatLeadsBackToTheMenu) {
    ASSERT_TRUE(BootToMenu());
    // Emptied after the boot and before the tap, because the notice reads the chapters when it
    // opens.
    Catalogue()->themeDic.Find(1)->noticeDic.Clear();
    LogCapture capture;
    NoticeView* notice = OpenNoticeFromTheMenu();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->noticeList.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "theme 1 has no boss chapters"));
    // With no boss to tap, the close button is the only way out, so it has to work on an empty
    // notice too.
    ASSERT_TRUE(ui.Tap(UITYPE::NoticeView, "CloseButton"));
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::NoticeView), nullptr);
    EXPECT_TRUE(ui.WaitForView(UITYPE::MainView, 5));
}

class ThemeListTest : public GameTest {
protected:
    // Calls the click handler directly instead of tapping. The main menu must already be open, as
    // its pointer is used unchecked. Returns null if the start view is missing or the list did not
    // open.
    StageListUICtrl* OpenThemeList() {
        MainStartView* start = Menu()->m_StartView.Get();
        if (start == nullptr) return nullptr;
        start->OnClickThemeBtn();
        auto* view = UIManager::Instance().GetOpenUI<ChooseThemeView>(UITYPE::ChooseThemeView);
        return view != nullptr ? view->stagelistCtrl.Get() : nullptr;
    }
    // The index counts from 0, so stage 3 is at index 2, and it is not checked against the list's
    // size. The result is null while the entry holds no card.
    static StageListOneCtrl* CardAt(StageListUICtrl* list, int index) {
        return list->mScrollInt->mList[static_cast<size_t>(index)].one;
    }
    // A failed ASSERT leaves only this helper and not the test that called it, so the tests check
    // mCurrentStage after each swipe.
    void SwipeToNextCard() {
        ASSERT_TRUE(ui.Drag(UITYPE::ChooseThemeView, "Scroll", Vector2(-240, 0), 24));
        ui.Frames(kSettleFrames);
    }
};

TEST_F(ThemeListTest, ThreeThemesGiveFourCardsTheLastComingSoonWithoutConfirm) {
    GameCtrl::SetcurrentMaxTheme(3);
    ASSERT_TRUE(BootToMenu());
    (void)Analytics::Take();
    StageListUICtrl* list = OpenThemeList();
    ASSERT_NE(list, nullptr);
    // Three themes and the coming-soon card make four. Stages count from 1, so the list opens on 3
    // and the extra card is stage 4.
    EXPECT_EQ(list->mScrollInt->count, 4);
    EXPECT_EQ(list->mCurrentStage, 3);
    EXPECT_EQ(TextOf(list->Text_Title.Get()), "3");
    // The events were taken out just before the list opened, so the ChooseLevel click found here
    // belongs to that opening.
    const auto events = Analytics::Kept();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const AnalyticsEvent& event) {
        return event.kind == AnalyticsEvent::Kind::ScreenClick && event.name == "ChooseLevel";
    }));
    SwipeToNextCard();
    EXPECT_EQ(list->mCurrentStage, 4);
    // On the coming-soon card the number gives way to this text, and title_hero is shown instead
    // of title_normal.
    EXPECT_EQ(TextOf(list->Text_Title.Get()), "Reach Stage");
    EXPECT_FALSE(IsActive(list->Button_Change.Get()));
    // Stage 4 is above the highest unlocked theme, 3, yet it must not look locked: coming soon is
    // a state of its own, without a lock line.
    EXPECT_FALSE(list->lockparent->IsActiveSelf());
    EXPECT_TRUE(list->title_hero->IsActiveSelf());
    EXPECT_FALSE(list->title_normal->IsActiveSelf());
    StageListOneCtrl* soon = CardAt(list, 3);
    ASSERT_NE(soon, nullptr);
    EXPECT_TRUE(soon->bCommingSoon);
    EXPECT_TRUE(soon->commingparent->IsActiveSelf());
    EXPECT_FALSE(soon->commonparent->IsActiveSelf());
    StageListOneCtrl* third = CardAt(list, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(TextOf(third->Text_Stage.Get()), "ChapterIndex_3");
    ASSERT_NE(third->stageitem.Get(), nullptr);
    // The suffix shows that the card holds its own copy of the Stage3 template.
    EXPECT_EQ(third->stageitem->GetName(), "Stage3(Clone)");
}

TEST_F(ThemeListTest, ALockedThemeShowsTheMenusLockLineAndNoConfirm) {
    GameCtrl::SetcurrentMaxTheme(1);
    ASSERT_TRUE(BootToMenu());
    StageListUICtrl* list = OpenThemeList();
    ASSERT_NE(list, nullptr);
    // Theme 1 can be confirmed, so the button's absence after the swipe comes from the lock on
    // theme 2.
    EXPECT_TRUE(IsActive(list->Button_Change.Get()));
    SwipeToNextCard();
    EXPECT_EQ(list->mCurrentStage, 2);
    EXPECT_FALSE(IsActive(list->Button_Change.Get()));
    EXPECT_TRUE(IsActive(list->Text_Lock.Get()));
    EXPECT_EQ(TextOf(list->Text_Lock.Get()), "Clear Stage 1 to unlock");
    // A locked theme keeps its number as the title, unlike the coming-soon card.
    EXPECT_EQ(TextOf(list->Text_Title.Get()), "2");
}

// The menu opens on theme 2 here, so the test first swipes back to theme 1. Without that,
// confirming theme 2 would change nothing and prove nothing.
TEST_F(ThemeListTest, ConfirmingTheme2MakesItCurrentAndTheMenuShowsItsCard) {
    GameCtrl::SetcurrentMaxTheme(2);
    ASSERT_TRUE(BootToMenu());
    MainView* menu = Menu();
    ASSERT_TRUE(ui.Drag(UITYPE::MainView, "ThemeScrollView", Vector2(300, 0), 5));  // back to theme 1
    ui.Frames(kSettleFrames);
    ASSERT_EQ(GameCtrl::CurrentTheme(), 1);
    StageListUICtrl* list = OpenThemeList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->mCurrentStage, 1);
    SwipeToNextCard();
    ASSERT_EQ(list->mCurrentStage, 2);
    ASSERT_TRUE(ui.Tap(UITYPE::ChooseThemeView, "Button_Change"));
    EXPECT_EQ(GameCtrl::CurrentTheme(), 2);
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::ChooseThemeView), nullptr);
    // The menu pointer from before is still used: the menu stays open behind the list and has to
    // follow the confirmed theme without being reopened.
    EXPECT_EQ(menu->theme_currentPage, 1);
    EXPECT_EQ(TextOf(menu->m_StartView->ThemeNameText.Get()), "Sunscorch Ruins");
    EXPECT_TRUE(IsActive(menu->StartButton.Get()));
}

TEST_F(ThemeListTest, TheCloseButtonLeavesTheThemeAsItWas) {
    ASSERT_TRUE(BootToMenu());
    StageListUICtrl* list = OpenThemeList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(ui.Tap(UITYPE::ChooseThemeView, "Button_Close"));
    EXPECT_EQ(UIManager::Instance().GetOpenUI(UITYPE::ChooseThemeView), nullptr);
    EXPECT_EQ(GameCtrl::CurrentTheme(), 1);
    // The carousel gave its cards back.
    EXPECT_TRUE(std::all_of(list->mScrollInt->mList.begin(), list->mScrollInt->mList.end(),
                            [](const auto& entry) { return entry.one == nullptr; }));
}

TEST_F(ThemeListTest, ACurrentThemeOutsideTheListIsClampedSoTitleAndConfirmMatchTheCard) {
    ASSERT_TRUE(BootToMenu());
    GameCtrl::SetcurrentMaxTheme(3);
    // Set after the boot, so the menu's own clamping on opening cannot correct the value before
    // the list sees it.
    GameCtrl::SetCurrentTheme(7);
    StageListUICtrl* list = OpenThemeList();
    ASSERT_NE(list, nullptr);
    // 7 is held at 3, the last real theme, and not at the coming-soon card, stage 4. Stage 3 is
    // index 2.
    EXPECT_EQ(list->mCurrentStage, 3);
    EXPECT_EQ(list->mScrollInt->mCurrentIndex, 2);
    EXPECT_EQ(TextOf(list->Text_Title.Get()), "3");
    ASSERT_TRUE(ui.Tap(UITYPE::ChooseThemeView, "Button_Change"));
    // Confirming stores the clamped theme, so the value outside the list is replaced by the one
    // the card shows.
    EXPECT_EQ(GameCtrl::CurrentTheme(), 3);
}

TEST_F(ThemeListTest, AStageWithoutItsPictureShowsNoneWithOneLogLine) {
    ASSERT_TRUE(BootToMenu());
    StageListUICtrl* list = OpenThemeList();
    ASSERT_NE(list, nullptr);
    StageListOneCtrl* card = CardAt(list, 0);
    ASSERT_NE(card, nullptr);
    // Started after the list has opened, so only lines logged by the new Init and the frame after
    // it are counted.
    LogCapture capture;
    card->Init(4, 4);
    // Gives the picture the card showed before a frame to be destroyed; it could otherwise still
    // count as a child of stageparent.
    ui.Frames(1);
    EXPECT_EQ(card->stageitem.Get(), nullptr);
    EXPECT_EQ(card->stageparent->GetChildCount(), 0);
    const auto records = capture.Records();
    EXPECT_EQ(
        std::count_if(records.begin(), records.end(),
                      [](const auto& record) { return record.message.find("Stage4") != std::string::npos; }),
        1);
}

}  // namespace
}  // namespace screentest

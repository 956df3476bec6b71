// The paged scroll view: which page a released drag settles on (by speed, by position,
// around locked pages), the glide to it with its two events, refused drags, views with
// nowhere to page to, a view hidden mid-drag, and the animated jump of the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "tests/screens_scroll/ScrollFixture.h"

namespace scrolltest {
namespace {

using engine::PointerEventData;

// One release on a three-page view: the state just before it and the page it must settle on.
// Without locks the view gets no lock list; in a list, true marks a locked page.
struct PageChoice {
    const char* name;
    int currentPage;
    float position;  // the normalised position at release
    float speed;     // pointer pixels of the last drag event
    std::optional<std::vector<bool>> locks;
    int expected;
};

class PageChoiceTest : public PagedViewTest, public ::testing::WithParamInterface<PageChoice> {};

// Fills in the fields a drag would have left and calls the release step directly, so a row tests
// the choice of page without fingers, frames or a glide.
TEST_P(PageChoiceTest, ReleasedDragSettlesOnTheChosenPage) {
    const PageChoice& row = GetParam();
    ScrollRectBase* view = MakePagedView(3);
    // Declared outside the if so that the address given to SetLocks stays valid through the
    // release.
    std::vector<bool> locks = row.locks.value_or(std::vector<bool>{});
    if (row.locks) view->SetLocks(&locks);
    std::vector<int> reported;
    view->EndDragItem = [&](int page) { reported.push_back(page); };
    view->currentPage = row.currentPage;
    view->scrollpercent = row.position;
    view->speed = row.speed;
    PointerEventData release;
    view->OnEndDragInternal(release);

    EXPECT_EQ(view->currentPage, row.expected);
    // The target is the page's offset over the hidden width: page 1 is 1080 / 2160 = 0.5, page 2
    // is 1.0.
    EXPECT_FLOAT_EQ(view->scrollendpos, static_cast<float>(row.expected) * kPage / (2 * kPage));
    EXPECT_EQ(reported, std::vector<int>{row.expected});
    EXPECT_FLOAT_EQ(view->speed, 0.0f);
    EXPECT_FALSE(view->bDragging());
}

// The slow rows fit position times three pages, cut to a whole number: 0.3 gives 0.9, so page 0,
// where the nearest page would be 1; 1.0 gives 3, held to page 2. In the flick rows direction
// counts instead: 0.05 is page 0 by position, yet a speed of -20 leads to page 1. A slow release
// onto a page that is locked, or has no entry in the list, keeps the current page.
INSTANTIATE_TEST_SUITE_P(
    Releases, PageChoiceTest,
    ::testing::Values(
        PageChoice{"SlowNearTheStartTruncatesToPageZero", 1, 0.3f, 5.0f, std::nullopt, 0},
        PageChoice{"SlowInTheMiddle", 0, 0.5f, -19.9f, std::nullopt, 1},
        PageChoice{"SlowAtTheEndStaysOnTheLastPage", 0, 1.0f, 0.0f, std::nullopt, 2},
        PageChoice{"FlickRightOnTheFirstPageIsClamped", 0, 0.1f, 30.0f, std::nullopt, 0},
        PageChoice{"FlickLeftGoesToTheNextPage", 0, 0.05f, -20.0f, std::nullopt, 1},
        PageChoice{"FlickRightGoesToThePreviousPage", 2, 0.9f, 40.0f, std::nullopt, 1},
        PageChoice{"FlickLeftSkipsALockedPage", 0, 0.1f, -50.0f, std::vector<bool>{false, true, false}, 2},
        PageChoice{"FlickTowardsOnlyLockedPagesStays", 0, 0.1f, -50.0f, std::vector<bool>{false, true, true},
                   0},
        PageChoice{"SlowOntoALockedPageStays", 0, 0.5f, 2.0f, std::vector<bool>{false, true, false}, 0},
        PageChoice{"SlowOntoAPageBeyondTheLocksStays", 0, 0.9f, 2.0f, std::vector<bool>{false}, 0}),
    [](const ::testing::TestParamInfo<PageChoice>& info) { return std::string(info.param.name); });

TEST_F(PagedViewTest, NextUnlockStepsOverLockedPagesAndStaysWhenNoneIsLeft) {
    ScrollRectBase& view = *MakePagedView(5);
    // Without a lock list this is plain stepping with no clamping, so left of page 0 is -1. With a
    // list, a search that finds nothing returns the index it started from.
    EXPECT_EQ(view.GetNextUnlock(0, true), -1);
    EXPECT_EQ(view.GetNextUnlock(0, false), 1);
    const std::vector<bool> locks = {false, true, true, false, true};
    view.SetLocks(&locks);
    struct Row {
        int index;
        bool left;
        int expected;
    };
    // Pages 0 and 3 are open. From 0 to the right the search passes 1 and 2 and lands on 3; from 3
    // to the right there is only the locked page 4, so 3 comes back.
    for (const Row& row :
         {Row{0, false, 3}, Row{3, true, 0}, Row{3, false, 3}, Row{0, true, 0}, Row{4, true, 3}}) {
        EXPECT_EQ(view.GetNextUnlock(row.index, row.left), row.expected)
            << row.index << (row.left ? " left" : " right");
    }
}

TEST_F(PagedViewTest, AFingerSettlesSlowDragsByPositionAndFlicksByDirection) {
    ScrollRectBase* view = MakePagedView(3);
    // 648 of 2160 hidden pixels is 0.3: page 0. Slow: 10.8 pixels a frame.
    Swipe(Vector2(-10.8f, 0), 60);
    // The glide has to finish before the next swipe, because the shares worked out below count
    // from a settled page.
    Frame(120);
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 0.0f, 1e-4f);
    // 864 pixels is 0.4: page 1.
    Swipe(Vector2(-14.4f, 0), 60);
    Frame(120);
    EXPECT_EQ(view->currentPage, 1);
    EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 0.5f, 1e-4f);
    // A short quick flick to the left moves one page on although it barely moved.
    Swipe(Vector2(-60, 0), 4);
    // By position it would stay: 0.5 plus 240 / 2160 is 0.61, and three times that cuts to page 1.
    // The speed of 60 is what makes it page 2.
    EXPECT_EQ(view->currentPage, 2);
    EXPECT_EQ(view->GetVelocity(), Vector2());  // the engine's inertia does not fight the glide
    Frame(120);
    EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(PagedViewTest, AGlideRaisesBeginEveryFrameThenEndOnceAndFinishesOnce) {
    ScrollRectBase* view = MakePagedView(3);
    // Building the view runs a frame, so anything raised by then is dropped before counting.
    GlideEvents().clear();
    int finished = 0;
    view->SetPage(2, true, [&] { ++finished; });
    int frames = 0;
    // The limit of 300 frames turns a glide that never settles into a failed check instead of an
    // endless loop.
    while (!view->bSendFinish() && frames < 300) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(view->bSendFinish());
    EXPECT_GT(frames, 5);
    // Each frame raises one begin, the last included, and the last adds the single end: a glide of
    // 20 frames would leave 21 entries.
    EXPECT_EQ(GlideEvents().size(), static_cast<size_t>(frames) + 1);
    EXPECT_EQ(GlideEvents().back(), "end");
    EXPECT_EQ(std::count(GlideEvents().begin(), GlideEvents().end(), "end"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(view->GetHorizontalNormalizedPosition(), 1.0f);
    Frame(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(GlideEvents().size(), static_cast<size_t>(frames) + 1);
}

TEST_F(PagedViewTest, AVerticalGlideRaisesNeitherEvent) {
    ScrollRectBase* view = MakePagedView(3, 600, false);
    GlideEvents().clear();
    view->SetPage(1, true, nullptr);
    Frame(120);
    EXPECT_TRUE(view->bSendFinish());
    EXPECT_TRUE(GlideEvents().empty());
    EXPECT_NEAR(view->GetVerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(PagedViewTest, SettingAPageAtOnceMovesThereWithoutAGlide) {
    ScrollRectBase* view = MakePagedView(3);
    int finished = 0;
    view->SetPage(2, false, [&] { ++finished; });
    EXPECT_FLOAT_EQ(view->GetHorizontalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(view->scrollendpos, 1.0f);
    EXPECT_EQ(finished, 0);  // the view had settled: no glide was pending
}

TEST_F(PagedViewTest, WithScrollEventsOffDragsDoNotMoveItButTheInternalStepsDo) {
    ScrollRectBase* view = MakePagedView(3);
    view->bUseScrollEvent = false;
    Swipe(Vector2(-60, 0), 10);
    Frame(60);
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), 0.0f, 1e-4f);

    // The flag stops drags that arrive as events; calling the steps directly still works, which
    // lets a nesting control route drags to a view that ignores its own.
    PointerEventData drag;
    drag.position = ScreenOf(Vector2());
    view->OnBeginDragInternal(drag);
    drag.position = ScreenOf(Vector2(-500, 0));
    drag.delta = Vector2(-500, 0);
    view->OnDragInternal(drag);
    EXPECT_TRUE(view->bDragging());
    EXPECT_NEAR(view->content->GetAnchoredPosition().x, -500.0f, 1e-3f);
    view->OnEndDragInternal(drag);
    // A share of 500 / 2160 is 0.23, page 0 by position, so page 1 comes from the speed of the
    // 500-pixel move.
    EXPECT_EQ(view->currentPage, 1);
}

TEST_F(PagedViewTest, DragsAreRefusedWhileDragIsOffOrForcedOff) {
    ScrollRectBase* view = MakePagedView(3);
    view->SetUseDrag(false);
    Swipe(Vector2(-60, 0), 10);
    EXPECT_EQ(view->currentPage, 0);
    view->SetUseDrag(true);
    // The forced switch wins over SetUseDrag(true). The swipe is a 60-pixel flick that would
    // otherwise reach page 1.
    view->DragDisableForce = true;
    EXPECT_FALSE(view->UseDrag());
    Swipe(Vector2(-60, 0), 10);
    EXPECT_EQ(view->currentPage, 0);
}

// Views with no hidden width to scroll through: one page gives 1080 - 1080 = 0, and empty or
// zero-width content gives no more. A page's target is its offset over that width, so these cases
// must end at 0 and not at NaN.
struct Degenerate {
    const char* name;
    int pages;
    float cell;
};

class NowhereToPage : public PagedViewTest, public ::testing::WithParamInterface<Degenerate> {};

TEST_P(NowhereToPage, EndsAtZeroAndIgnoresDrags) {
    ScrollRectBase* view = MakePagedView(GetParam().pages, GetParam().cell);
    std::vector<int> reported;
    view->EndDragItem = [&](int page) { reported.push_back(page); };
    view->SetPage(0, true, nullptr);
    EXPECT_EQ(view->scrollendpos, 0.0f);
    EXPECT_EQ(view->GetPage(), 0);
    Swipe(Vector2(-80, 0), 6);
    Frame(30);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(view->currentPage, 0);
    EXPECT_FALSE(std::isnan(view->GetHorizontalNormalizedPosition()));
    EXPECT_EQ(view->content->GetAnchoredPosition().x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Views, NowhereToPage,
                         ::testing::Values(Degenerate{"OnePage", 1, 1080},
                                           Degenerate{"CellsWithoutWidth", 3, 0},
                                           Degenerate{"NoPages", 0, 1080}),
                         [](const ::testing::TestParamInfo<Degenerate>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PagedViewTest, HidingTheViewMidDragEndsTheDragAndItSettlesWhenShownAgain) {
    ScrollRectBase* view = MakePagedView(3);
    Vector2 at = ScreenOf(Vector2());
    Down(1, at);
    Frame();
    for (int i = 0; i < 10; ++i) {
        at += Vector2(-40, 0);
        Move(1, at);
        Frame();
    }
    ASSERT_TRUE(view->bDragging());
    // Hidden with the finger still down, so no release has reached the view; both its own drag
    // flag and the engine's must be cleared by the hiding itself.
    view->GetGameObject()->SetActive(false);
    EXPECT_FALSE(view->bDragging());
    EXPECT_FALSE(view->IsDragging());
    Up(1, at);
    Frame();
    view->GetGameObject()->SetActive(true);
    Frame(120);
    EXPECT_TRUE(view->bSendFinish());
    EXPECT_NEAR(view->GetHorizontalNormalizedPosition(), view->scrollendpos, 1e-4f);
}

TEST_F(PagedViewTest, AnAnimatedJumpMovesAFifthOfTheWayEachFrameAndStopsNearTheTarget) {
    ScrollRectBase* view = MakePagedView(3);
    view->Goto(-500, true);
    EXPECT_TRUE(view->bGotoStart);
    Frame();
    // A frame covers a fifth of what is left: 500 / 5 = 100, then 400 / 5 = 80, which makes -180.
    EXPECT_NEAR(view->content->GetAnchoredPosition().x, -100.0f, 1e-3f);
    Frame();
    EXPECT_NEAR(view->content->GetAnchoredPosition().x, -180.0f, 1e-3f);
    // What is left shrinks to 0.8 of itself each frame and drops below 3 units after 23 frames in
    // all, so 60 more are ample for the jump to stop.
    Frame(60);
    EXPECT_FALSE(view->bGotoStart);
    EXPECT_NEAR(view->content->GetAnchoredPosition().x, -500.0f, 3.0f);

    view->Goto(-300, false);
    EXPECT_FLOAT_EQ(view->content->GetAnchoredPosition().x, -300.0f);
}

TEST_F(PagedViewTest, ValueChangesReachTheOwnerWithTheHorizontalShareStored) {
    ScrollRectBase* view = MakePagedView(3);
    std::vector<float> seen;
    view->ValueChanged = [&](Vector2 position) { seen.push_back(position.x); };
    view->SetPage(1, false, nullptr);
    Frame();
    ASSERT_FALSE(seen.empty());
    // Page 1 of three lies at half the hidden width; the callback and scrollpercent must carry the
    // same share.
    EXPECT_NEAR(seen.back(), 0.5f, 1e-4f);
    EXPECT_NEAR(view->scrollpercent, 0.5f, 1e-4f);
    EXPECT_EQ(view->GetPage(), 1);
}

}  // namespace
}  // namespace scrolltest

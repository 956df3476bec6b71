// Two nested scroll views: the first move of a gesture picks the view by its angle, the
// whole gesture goes to that view, and both views are on again after it, even when the
// gesture never ends because its view was hidden.
#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "screens/MainUIScrollRectInsideCtrl.h"
#include "tests/screens_scroll/ScrollFixture.h"

namespace scrolltest {
namespace {

using engine::PointerEventData;

// The vertical list sits inside the outer paged view. The control on the list's object hands a
// gesture to one of the two and keeps the other switched off until the gesture ends.
class NestedTest : public PagedViewTest {
protected:
    void SetUp() override {
        PagedViewTest::SetUp();
        outer = MakePagedView(3);
        RectTransform* innerRect = MakeRect(outer->GetTransform(), "list", Vector2(), Vector2(800, 400));
        innerRect->GetGameObject()->AddComponent<engine::UIImage>();
        RectTransform* listContent = MakeRect(innerRect, "items", Vector2(), Vector2(800, 2000));
        // Anchored and pivoted at the top edge, so dragging up raises y; 2000 units of items in a
        // 400-unit window leave 1600 to scroll.
        listContent->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
        listContent->SetPivot(Vector2(0.5f, 1));
        inner = innerRect->GetGameObject()->AddComponent<ScrollRectBase>();
        inner->content = listContent;
        inner->horizontal = false;
        inner->vertical = true;
        inner->bUseScrollEvent = false;  // the control routes its drags
        control = innerRect->GetGameObject()->AddComponent<MainUIScrollRectInsideCtrl>();
        control->anotherScrollRect = outer;
        Frame();
    }

    ScrollRectBase* outer = nullptr;
    ScrollRectBase* inner = nullptr;
    MainUIScrollRectInsideCtrl* control = nullptr;
    Vector2 at;
};

TEST_F(NestedTest, ASidewaysGestureGoesToTheOuterPagesAndAnUpwardOneToTheList) {
    // The fixture does not set thisScrollRect: the control has found the list's view on its own
    // object.
    EXPECT_EQ(control->thisScrollRect.Get(), inner);
    // Five moves of -60 are 300 of 2160 hidden pixels, a share of 0.14 that would stay on page 0
    // by position; the speed of 60 brings page 1 on release. The finger stays down so the
    // switched-off view can be checked.
    at = Swipe(Vector2(-60, 2), 5, false);
    EXPECT_FALSE(inner->IsEnabled());
    EXPECT_TRUE(outer->IsEnabled());
    EXPECT_TRUE(outer->bDragging());
    Up(1, at);
    Frame();
    EXPECT_TRUE(inner->IsEnabled());
    EXPECT_TRUE(outer->IsEnabled());
    EXPECT_EQ(outer->currentPage, 1);

    const float listBefore = inner->content->GetAnchoredPosition().y;
    at = Swipe(Vector2(2, 40), 5, false);
    EXPECT_TRUE(inner->IsEnabled());
    EXPECT_FALSE(outer->IsEnabled());
    EXPECT_GT(inner->content->GetAnchoredPosition().y, listBefore);
    Up(1, at);
    Frame();
    EXPECT_TRUE(outer->IsEnabled());
    // True again means the next gesture's first move picks a view afresh.
    EXPECT_TRUE(control->bFirstDrag);
}

TEST_F(NestedTest, AGestureCutShortByHidingTheListLeavesBothViewsOn) {
    at = Swipe(Vector2(2, 40), 5, false);
    ASSERT_FALSE(outer->IsEnabled());
    // The finger is still down, so the gesture has not ended by itself and hiding the list has to
    // restore both views; the Up comes after the checks.
    inner->GetGameObject()->SetActive(false);
    EXPECT_TRUE(outer->IsEnabled());
    EXPECT_TRUE(inner->IsEnabled());
    EXPECT_TRUE(control->bFirstDrag);
    Up(1, at);
    Frame();
}

TEST_F(NestedTest, ClicksReachTheOwnersCallback) {
    int clicks = 0;
    control->Event_OnClick = [&] { ++clicks; };
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace scrolltest

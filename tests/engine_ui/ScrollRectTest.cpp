// Scroll views: the normalised position read and written both ways, a fling that
// glides and settles, elastic edges pulling back, clamped edges holding, and value
// changes reported; the drag handlers of a subclass can wrap the base ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

class ScrollRectTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        RectTransform* view = MakeRect(canvas->GetTransform(), "view", Vector2(), Vector2(400, 600));
        view->GetGameObject()->AddComponent<UIImage>();
        view->GetGameObject()->AddComponent<RectMask>();
        content = MakeRect(view, "content", Vector2(), Vector2(1000, 2000));
        content->SetAnchors(Vector2(0, 1), Vector2(0, 1));
        content->SetPivot(Vector2(0, 1));
        content->SetAnchoredPosition(Vector2());
        scroll = view->GetGameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        viewCentre = ScreenOf(Vector2());
    }

    // A finger drag over the view: down, `steps` moves of `step` pixels, then up.
    void Fling(Vector2 step, int steps) {
        Vector2 at = viewCentre;
        Down(1, at);
        Frame();
        for (int i = 0; i < steps; ++i) {
            at += step;
            Move(1, at);
            Frame();
        }
        Up(1, at);
        Frame();
    }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Vector2 viewCentre;
};

TEST_F(ScrollRectTest, NormalizedPositionFollowsItsDefinitionBothWays) {
    // Content top-left at the view's top-left: the view shows the left end and the top end.
    EXPECT_NEAR(scroll->GetHorizontalNormalizedPosition(), 0.0f, 1e-5f);
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-5f);
    struct Row {
        Vector2 anchored;
        Vector2 normalized;
    };
    // Hidden lengths: 600 across, 1400 down. (viewMin - contentMin) / (contentSize - viewSize).
    const Row rows[] = {{{0, 0}, {0, 1}},
                        {{-600, 1400}, {1, 0}},
                        {{-300, 700}, {0.5f, 0.5f}},
                        {{-150, 350}, {0.25f, 0.75f}},
                        {{-450, 1050}, {0.75f, 0.25f}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.normalized.x << ", " << row.normalized.y);
        content->SetAnchoredPosition(row.anchored);
        const Vector2 read = scroll->GetNormalizedPosition();
        EXPECT_NEAR(read.x, row.normalized.x, 1e-4f);
        EXPECT_NEAR(read.y, row.normalized.y, 1e-4f);
        content->SetAnchoredPosition(Vector2(123, -45));
        scroll->SetNormalizedPosition(row.normalized);
        EXPECT_NEAR(content->GetAnchoredPosition().x, row.anchored.x, 0.02f);
        EXPECT_NEAR(content->GetAnchoredPosition().y, row.anchored.y, 0.02f);
    }
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewReadsWhichSideTheViewLiesPast) {
    // Nothing hidden: the content counts as view-sized, grown from its top-left pivot, and
    // an axis reads 1 only where the view's low edge lies past the content's.
    content->SetSizeDelta(Vector2(200, 300));
    EXPECT_EQ(scroll->GetNormalizedPosition(), Vector2(0, 0));
    content->SetAnchoredPosition(Vector2(50, -50));
    EXPECT_EQ(scroll->GetNormalizedPosition(), Vector2(0, 1));
    // And it pulls back to the top-left edge.
    Frame(60);
    EXPECT_NEAR(content->GetAnchoredPosition().x, 0.0f, 0.5f);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, FlingGlidesDeceleratesAndSettles) {
    scroll->horizontal = false;
    Fling(Vector2(0, 30), 8);  // upwards: reveals rows further down
    const float released = content->GetAnchoredPosition().y;
    const float speed = scroll->GetVelocity().y;
    EXPECT_GT(released, 150.0f);
    EXPECT_GT(speed, 500.0f);
    Frame(30);
    EXPECT_GT(content->GetAnchoredPosition().y, released);
    EXPECT_LT(scroll->GetVelocity().y, speed * 0.5f);  // 0.135 kept per second: ~0.37 after half a second
    // It keeps sliding until the velocity falls under one unit per second.
    int frames = 0;
    while (scroll->GetVelocity() != Vector2() && frames < 600) {
        Frame();
        ++frames;
    }
    EXPECT_LT(frames, 600);
    const float stopped = content->GetAnchoredPosition().y;
    Frame(30);
    EXPECT_EQ(content->GetAnchoredPosition().y, stopped);
    EXPECT_LE(stopped, 1400.0f + 0.5f);  // never beyond the bottom end once settled
}

TEST_F(ScrollRectTest, ElasticEdgePullsBackAfterAnOverscroll) {
    scroll->horizontal = false;
    Fling(Vector2(0, -40), 6);  // downwards at the top: past the edge
    const float over = content->GetAnchoredPosition().y;
    EXPECT_LT(over, -20.0f);
    EXPECT_GT(over, -240.0f);  // the rubber band gives less than the finger moved
    Frame(60);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_EQ(scroll->GetVelocity(), Vector2());
}

TEST_F(ScrollRectTest, ClampedEdgeNeverGivesWay) {
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Fling(Vector2(0, -40), 6);
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    Fling(Vector2(0, 60), 6);
    Frame(400);
    EXPECT_NEAR(content->GetAnchoredPosition().y, 1400.0f, 0.01f);
}

TEST_F(ScrollRectTest, ValueChangedReportsTheNewPosition) {
    Frame();
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 position) { reported.push_back(position); });
    content->SetAnchoredPosition(Vector2(-300, 700));
    Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].x, 0.5f, 1e-4f);
    EXPECT_NEAR(reported[0].y, 0.5f, 1e-4f);
    Frame(3);
    EXPECT_EQ(reported.size(), 1u);  // nothing moved, nothing reported
}

// A paged view's shape: it counts the drags it sees and still scrolls through the base.
class CountingScroll final : public ScrollRect {
public:
    void OnBeginDrag(PointerEventData& data) override {
        ++begins;
        ScrollRect::OnBeginDrag(data);
    }
    void OnDrag(PointerEventData& data) override {
        ++drags;
        ScrollRect::OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override {
        ++ends;
        ScrollRect::OnEndDrag(data);
    }
    int begins = 0, drags = 0, ends = 0;
};

TEST_F(ScrollRectTest, SubclassCanWrapTheDragHandlers) {
    Object::DestroyImmediate(scroll);
    auto* paged = content->GetParent()->GetGameObject()->AddComponent<CountingScroll>();
    paged->content = content;
    paged->vertical = false;
    scroll = paged;
    Fling(Vector2(-30, 0), 5);
    EXPECT_EQ(paged->begins, 1);
    EXPECT_GE(paged->drags, 4);
    EXPECT_EQ(paged->ends, 1);
    EXPECT_LT(content->GetAnchoredPosition().x, -50.0f);
}

}  // namespace
}  // namespace engine::testing

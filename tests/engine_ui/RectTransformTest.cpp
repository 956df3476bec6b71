// Rectangle placement: anchors, pivot, anchored position, size delta and offsets give
// the rectangle and its corners; children follow a parent's new size at once; a local
// position set through Transform moves the anchored position with it.
#include <gtest/gtest.h>

#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

// Checks the placement arithmetic of a child rectangle inside a 400x200 parent. The tests change
// the pair built by SetUp through setters and read size, position or corners straight back without
// running a frame, so a setter whose effect waited for one would fail here. The parent is itself
// unparented and centred on the origin, so its local space equals world space until a test scales
// it. That lets world corners be compared with numbers worked out by hand in the parent's space.
class RectTransformTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        parent = MakeRect(nullptr, "parent", Vector2(), Vector2(400, 200));
        // Tests that leave the anchors alone rely on this child starting with anchors and pivot at
        // the centre.
        child = MakeRect(parent, "child", Vector2(), Vector2(100, 100));
    }
    RectTransform* parent = nullptr;
    RectTransform* child = nullptr;
};

// Size is the anchor span times the parent's size plus sizeDelta. For "stretched inset" that is 1
// * 400 - 20 = 380 by 1 * 200 - 40 = 160. The bottom-left corner is the anchor reference point
// plus anchoredPosition minus pivot times size: for "anchored top-right", x is 200 - 10 - 100 = 90
// and y is 100 - 20 - 50 = 30.
struct PlacementRow {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 expectedSize;
    Vector2 expectedBottomLeft;  // in the parent's local space (parent pivot at its centre)
};

TEST_F(RectTransformTest, AnchorAndPivotTable) {
    // The parent spans x -200..200, y -100..100.
    const PlacementRow rows[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {-50, -25}},
        {"centred moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -10},
         {100, 50},
         {100, 50},
         {-20, -35}},
        {"pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {100, 50}, {0, 0}},
        {"pivot top-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 50}, {100, 50}, {-100, -50}},
        {"anchored bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {100, 50}, {-190, -80}},
        {"anchored top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {100, 50}, {90, 30}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}, {-200, -100}},
        {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {-190, -80}},
        {"stretched row", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {400, 30}, {-200, 65}},
        {"half width", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {200, 200}, {-200, -100}},
    };
    for (const PlacementRow& row : rows) {
        SCOPED_TRACE(row.name);
        // One child serves all rows, so each row sets all five inputs; one left out would carry
        // over from the row before.
        child->SetAnchors(row.anchorMin, row.anchorMax);
        child->SetPivot(row.pivot);
        child->SetSizeDelta(row.sizeDelta);
        child->SetAnchoredPosition(row.anchoredPosition);
        EXPECT_EQ(child->GetSize(), row.expectedSize);
        const auto corners = child->GetWorldCorners();
        EXPECT_EQ(Vector2(corners[0].x, corners[0].y), row.expectedBottomLeft);
        // Corner 0 is bottom-left and corner 2 top-right. Nothing is scaled or rotated here, so
        // they differ by exactly the size.
        EXPECT_EQ(Vector2(corners[2].x, corners[2].y), row.expectedBottomLeft + row.expectedSize);
        // The rect is in local space with the pivot at the origin.
        EXPECT_EQ(child->GetRect().Position(), -Vector2::Scale(row.pivot, row.expectedSize));
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    child->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    child->SetOffsetMin(Vector2(10, 20));
    child->SetOffsetMax(Vector2(-30, -40));
    // With full-stretch anchors the offsets are insets: 400 - 10 - 30 = 360 and 200 - 20 - 40 =
    // 140.
    EXPECT_EQ(child->GetSize(), Vector2(360, 140));
    auto corners = child->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0].x, corners[0].y), Vector2(-190, -80));
    EXPECT_EQ(Vector2(corners[2].x, corners[2].y), Vector2(170, 60));
    // Moving the minimum corner has to change both size and anchored position, otherwise the
    // top-right corner at (170, 60) would shift too.
    child->SetOffsetMin(Vector2(0, 0));
    corners = child->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0].x, corners[0].y), Vector2(-200, -100));
    EXPECT_EQ(Vector2(corners[2].x, corners[2].y), Vector2(170, 60));
    EXPECT_EQ(child->GetOffsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, ChildrenFollowTheParentsNewSize) {
    child->SetAnchors(Vector2(1, 0), Vector2(1, 1));  // right edge, full height
    child->SetPivot(Vector2(1, 0.5f));
    child->SetSizeDelta(Vector2(50, 0));
    EXPECT_EQ(child->GetSize(), Vector2(50, 200));
    parent->SetSizeDelta(Vector2(600, 300));
    EXPECT_EQ(child->GetSize(), Vector2(50, 300));
    // The pivot is the middle of the child's right side, so its position is the parent's new right
    // edge, 600 / 2 = 300.
    EXPECT_EQ(child->GetPosition(), Vector3(300, 0, 0));
}

TEST_F(RectTransformTest, LocalPositionAndScaleDriveTheAnchoredPosition) {
    child->SetLocalPosition(Vector3(0, -550, 0));
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2(0, -550));
    child->SetAnchors(Vector2(0, 0), Vector2(0, 0));  // reference point now the parent's bottom-left
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2(0, -550));
    // Changing anchors keeps the anchored position and moves the rectangle: (-200, -100) + (0,
    // -550) = (-200, -650).
    EXPECT_EQ(child->GetLocalPosition(), Vector3(-200, -650, 0));
    parent->SetLocalScale(Vector3(2, 2, 1));
    const auto corners = child->GetWorldCorners();
    // The child's corner is at (-200 - 50, -650 - 50) = (-250, -700) in the parent's space, and
    // the parent's scale doubles it.
    EXPECT_EQ(Vector2(corners[0].x, corners[0].y), Vector2(-500, -1400));
}

TEST_F(RectTransformTest, SiblingOrderCanBeChanged) {
    RectTransform* second = MakeRect(parent, "second", Vector2(), Vector2(10, 10));
    EXPECT_EQ(second->GetSiblingIndex(), 1);
    second->SetAsFirstSibling();
    EXPECT_EQ(second->GetSiblingIndex(), 0);
    // Moving one sibling to the front pushes the others back, so child goes from 0 to 1.
    EXPECT_EQ(child->GetSiblingIndex(), 1);
    second->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(1), second);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacement) {
    child->SetAnchoredPosition(Vector2(50, 25));
    RectTransform* other = MakeRect(nullptr, "other", Vector2(100, 100), Vector2(300, 300));
    const Vector3 before = child->GetPosition();
    child->SetParent(other, true);
    EXPECT_EQ(child->GetPosition(), before);
    // World placement stays at (50, 25), so the anchored position is recomputed against the new
    // parent's centre: 50 - 100 = -50 and 25 - 100 = -75.
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2(-50, -75));
}

TEST_F(RectTransformTest, ReparentingWithLocalValuesKeepsAnchorsPositionAndSize) {
    child->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    child->SetAnchoredPosition(Vector2(-10, -20));
    RectTransform* other = MakeRect(nullptr, "other", Vector2(), Vector2(1000, 600));
    // Passing false keeps the local layout values instead of the world position, so the child
    // moves with the new parent's corner at (500, 300).
    child->SetParent(other, false);
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2(-10, -20));
    EXPECT_EQ(child->GetSize(), Vector2(100, 100));
    EXPECT_EQ(child->GetLocalPosition(), Vector3(490, 280, 0));  // still 10 and 20 in from the corner
}

}  // namespace
}  // namespace engine::testing

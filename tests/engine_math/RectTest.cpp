// Rect edges: containment is half open and touching rects do not overlap.
#include <gtest/gtest.h>

#include "engine/math/Rect.h"

namespace engine {
namespace {

// The four constructor arguments are x, y, width and height, so the rect spans x 10 to 40 and y 20
// to 60. The corner (10, 20) is inside, while a point with x exactly 40 or y exactly 60 is
// outside, so two rects sharing an edge never both claim a point on it.
TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    const Rect rect(10.0f, 20.0f, 30.0f, 40.0f);
    const struct {
        Vector2 point;
        bool inside;
    } rows[] = {
        {{25.0f, 40.0f}, true},  {{10.0f, 20.0f}, true},    {{39.999f, 59.999f}, true},
        {{40.0f, 30.0f}, false}, {{20.0f, 60.0f}, false},   {{9.999f, 30.0f}, false},
        {{25.0f, 19.0f}, false}, {{100.0f, 100.0f}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "(" << row.point.x << ", " << row.point.y << ")");
        EXPECT_EQ(rect.Contains(row.point), row.inside);
    }
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect rect(0.0f, 0.0f, 10.0f, 10.0f);
    const struct {
        Rect other;
        bool overlaps;
        const char* name;
    } rows[] = {
        {{5.0f, 5.0f, 10.0f, 10.0f}, true, "corner overlap"},
        {{2.0f, 2.0f, 1.0f, 1.0f}, true, "inside"},
        {{-5.0f, -5.0f, 20.0f, 20.0f}, true, "around"},
        {{10.0f, 0.0f, 5.0f, 10.0f}, false, "touching right edge"},
        {{0.0f, -3.0f, 10.0f, 3.0f}, false, "touching bottom edge"},
        {{20.0f, 20.0f, 1.0f, 1.0f}, false, "apart"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(rect.Overlaps(row.other), row.overlaps);
        // Overlap must not depend on which rect asks, so the swapped call has to agree, including
        // when one rect lies wholly inside the other.
        EXPECT_EQ(row.other.Overlaps(rect), row.overlaps);
    }
}

TEST(Rect, MinMaxRectAndAccessorsAgree) {
    // MinMaxRect takes the two corners, not a size: x runs from -2 to 4 and y from 1 to 5, which
    // gives width 6, height 4 and centre (1, 3).
    const Rect rect = Rect::MinMaxRect(-2.0f, 1.0f, 4.0f, 5.0f);
    EXPECT_EQ(rect, Rect(-2.0f, 1.0f, 6.0f, 4.0f));
    EXPECT_FLOAT_EQ(rect.XMin(), -2.0f);
    EXPECT_FLOAT_EQ(rect.XMax(), 4.0f);
    EXPECT_FLOAT_EQ(rect.YMin(), 1.0f);
    EXPECT_FLOAT_EQ(rect.YMax(), 5.0f);
    EXPECT_EQ(rect.Center(), Vector2(1.0f, 3.0f));
    EXPECT_EQ(rect.Size(), Vector2(6.0f, 4.0f));
    EXPECT_EQ(rect.Position(), rect.Min());
    EXPECT_EQ(rect.Max(), Vector2(4.0f, 5.0f));
}

}  // namespace
}  // namespace engine

// Bounds: closed boxes for intersection and containment, growth and nearest points.
#include <gtest/gtest.h>

#include "tests/engine_math/MathExpect.h"

namespace engine {
namespace {

using testing::ExpectVectorNear;

// Checks box geometry through tables and step-by-step growth. A box is built from a centre and a
// full size, so size 2 about the origin spans -1 to 1 on each axis. Faces belong to the box: the
// neighbour centred at x 2 starts at exactly 1 and still intersects, while the one at 2.1 leaves a
// gap of 0.1. Table rows run under a trace naming the case.
TEST(Bounds, IntersectsCountsTouchingFaces) {
    const Bounds box(Vector3::Zero(), {2.0f, 2.0f, 2.0f});
    const struct {
        Bounds other;
        bool intersects;
        const char* name;
    } rows[] = {
        {{{1.5f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, true, "overlapping on x"},
        {{{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, true, "touching faces"},
        {{{0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}}, true, "nested"},
        {{{2.1f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}}, false, "apart on x"},
        {{{1.5f, 1.5f, 5.0f}, {2.0f, 2.0f, 2.0f}}, false, "apart on z only"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(box.Intersects(row.other), row.intersects);
        // The swapped call must agree, since overlap does not depend on which box asks.
        EXPECT_EQ(row.other.Intersects(box), row.intersects);
    }
}

TEST(Bounds, ContainsIncludesFaces) {
    const Bounds box({1.0f, 1.0f, 1.0f}, {2.0f, 4.0f, 6.0f});
    // Centre 1 with size (2, 4, 6) gives corners (0, -1, -2) and (2, 3, 4); both corners are
    // inside.
    EXPECT_TRUE(box.Contains({1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(box.Contains({0.0f, -1.0f, -2.0f}));
    EXPECT_TRUE(box.Contains({2.0f, 3.0f, 4.0f}));
    EXPECT_FALSE(box.Contains({2.01f, 1.0f, 1.0f}));
    EXPECT_FALSE(box.Contains({1.0f, 1.0f, -2.01f}));
}

TEST(Bounds, EncapsulateGrowsToTakeIn) {
    Bounds box(Vector3::Zero(), Vector3::Zero());
    box.Encapsulate({2.0f, -1.0f, 0.0f});
    ExpectVectorNear(box.Min(), {0.0f, -1.0f, 0.0f});
    ExpectVectorNear(box.Max(), {2.0f, 0.0f, 0.0f});
    // This box spans (-1, -1, 4) to (1, 1, 6), so only the sides it passes move: min x, max y and
    // max z.
    box.Encapsulate(Bounds({0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}));
    ExpectVectorNear(box.Min(), {-1.0f, -1.0f, 0.0f});
    ExpectVectorNear(box.Max(), {2.0f, 1.0f, 6.0f});
    // Taking in what is already inside changes nothing.
    box.Encapsulate({0.5f, 0.5f, 0.5f});
    ExpectVectorNear(box.Size(), {3.0f, 2.0f, 6.0f});
    // The amount is added to the full size, so each face moves out by half of it.
    box.Expand(1.0f);
    ExpectVectorNear(box.Size(), {4.0f, 3.0f, 7.0f});
    box.SetMinMax({0.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 2.0f});
    ExpectVectorNear(box.center, {2.0f, 1.0f, 1.0f});
    ExpectVectorNear(box.extents, {2.0f, 1.0f, 1.0f});
}

TEST(Bounds, ClosestPointAndDistance) {
    const Bounds box(Vector3::Zero(), {2.0f, 2.0f, 2.0f});
    const struct {
        Vector3 point;
        Vector3 closest;
        float sqrDistance;
    } rows[] = {
        {{0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, 0.0f},
        {{3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 4.0f},
        {{2.0f, 3.0f, -1.0f}, {1.0f, 1.0f, -1.0f}, 5.0f},
        {{-4.0f, -4.0f, -4.0f}, {-1.0f, -1.0f, -1.0f}, 27.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << row.point.x << ", " << row.point.y << ", " << row.point.z << ")");
        // Each axis is clamped on its own: (2, 3, -1) gives (1, 1, -1), and the squared distance
        // is 1 + 4 + 0 = 5.
        ExpectVectorNear(box.ClosestPoint(row.point), row.closest);
        EXPECT_NEAR(box.SqrDistance(row.point), row.sqrDistance, 1e-5f);
    }
}

}  // namespace
}  // namespace engine

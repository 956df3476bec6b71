// Straight-line casts of rays, spheres and capsules against solid shapes: exact answers
// for placed cases, and no earlier contact than the reported one on random casts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/detail/ShapeCast.h"

using namespace engine;
using namespace engine::detail;

namespace {

// Checks the swept cast and the cheap early-outs for upright shapes that stand in front of the
// exact tests. The table compares CastCore with contacts worked out by hand, and a random test
// samples the path up to the reported hit with SeparationOf. The remaining tests place upright
// pairs close to the distance at which an early-out changes its answer. Whatever the early-out
// passes over must also be a miss for SeparationOf or CastCore, while a pair it keeps needs no
// check, because keeping one costs only time. Counters at the end make sure that both answers came
// up often.
struct CastRow {
    std::string name;
    RoundedCore core;
    Vector3 motion;
    WorldShape shape;
    // Distance from the shape at which the cast stops. In SphereStopsAtGap the centre halts at x =
    // -(0.5 + 0.5 + 0.1) = -1.1, so it covers 3.9 of 10 units and the fraction is 0.39 instead of
    // 0.4.
    float gap;
    bool hits;
    float fraction;  // when it hits
    Vector3 normal;  // when it hits
};

// A ray is a core whose two ends coincide and whose radius is zero, so it goes through the same
// CastCore as the thicker shapes.
RoundedCore Ray(Vector3 origin) {
    return {origin, origin, 0.0f};
}
RoundedCore Ball(Vector3 center, float radius) {
    return {center, center, radius};
}
// `bottom` is the lowest point of the surface, not the end of the inner segment, and `height`
// includes both caps. Upright({0, 3, 0}, 2, 0.5f) has its segment from y = 3.5 to y = 4.5. A
// height below twice the radius would put the upper end beneath the lower one.
RoundedCore Upright(Vector3 bottom, float height, float radius) {
    return {bottom + Vector3{0, radius, 0}, bottom + Vector3{0, height - radius, 0}, radius};
}

// A sphere in every third case, else an upright capsule up to two units long, standing at
// `at`: the neighbours a crowd of controllers meets. Only a capsule draws from rng.
WorldShape UprightNeighbour(int i, Vector3 at, float radius, std::mt19937& rng) {
    if (i % 3 == 0) return WorldShape::Sphere(at, radius);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    return WorldShape::Capsule(at, at + Vector3{0.0f, 2.0f * unit(rng), 0.0f}, radius);
}

// Expected fractions are the distance travelled before contact divided by the length of the
// motion. RayHitsSphere goes from x = -5 to the surface at x = -1, which is 4 of 10 units, or 0.4.
// The last wall rows start in exact contact: moving away or along the wall must not count as a
// hit, while pushing in must hit at fraction 0.
std::vector<CastRow> CastRows() {
    const WorldShape cube = WorldShape::Box({}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f});
    // Turned by 45 degrees, the cube points an edge at -x, 0.7071 from the centre. A ray at z =
    // 0.2 meets the slanted face 0.2 further on, hence the fraction (5 - 0.7071 + 0.2) / 10, about
    // 0.449.
    const WorldShape turned = WorldShape::Box({}, Quaternion::Euler(0, 45, 0), {0.5f, 0.5f, 0.5f});
    // Centred half a unit down with a half height of 0.5, so the top face lies at y = 0 and a
    // capsule's `bottom` is its height above the floor.
    const WorldShape floor = WorldShape::Box({0, -0.5f, 0}, Quaternion::Identity(), {10, 0.5f, 10});
    // Along this direction the unturned cube presents a vertical edge, 0.7071 from the centre.
    const Vector3 diagonal = Vector3{1, 0, 1}.Normalized();
    return {
        {"RayHitsSphere", Ray({-5, 0, 0}), {10, 0, 0}, WorldShape::Sphere({}, 1), 0, true, 0.4f, {-1, 0, 0}},
        {"RayMissesSphere", Ray({-5, 1.1f, 0}), {10, 0, 0}, WorldShape::Sphere({}, 1), 0, false, 0, {}},
        {"RayTooShort", Ray({-5, 0, 0}), {3.9f, 0, 0}, WorldShape::Sphere({}, 1), 0, false, 0, {}},
        {"RayHitsBoxFace", Ray({0, 5, 0}), {0, -10, 0}, cube, 0, true, 0.45f, {0, 1, 0}},
        {"RayHitsTurnedBoxFace",
         Ray({-5, 0, 0.2f}),
         {10, 0, 0},
         turned,
         0,
         true,
         (5 - 0.70710678f + 0.2f) / 10,
         Vector3{-1, 0, 1}.Normalized()},
        {"RayHitsCapsuleSide",
         Ray({0, 0.5f, -5}),
         {0, 0, 10},
         WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
         0,
         true,
         0.45f,
         {0, 0, -1}},
        {"RayHitsCapsuleCap",
         Ray({0, 5, 0}),
         {0, -10, 0},
         WorldShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f),
         0,
         true,
         0.35f,
         {0, 1, 0}},
        {"SphereHitsBoxFace", Ball({-5, 0, 0}, 0.5f), {10, 0, 0}, cube, 0, true, 0.4f, {-1, 0, 0}},
        {"SphereStopsAtGap", Ball({-5, 0, 0}, 0.5f), {10, 0, 0}, cube, 0.1f, true, 0.39f, {-1, 0, 0}},
        {"SphereHitsBoxEdgeDiagonally", Ball(diagonal * -5.0f, 0.25f), diagonal * 10.0f, cube, 0, true,
         (5 - 0.70710678f - 0.25f) / 10, -diagonal},
        {"SpherePassesBesideBox", Ball({-5, 0.76f, 0}, 0.25f), {10, 0, 0}, cube, 0, false, 0, {}},
        {"CapsuleFallsOntoFloor",
         Upright({0, 3, 0}, 2, 0.5f),
         {0, -9.8f, 0},
         floor,
         0.01f,
         true,
         (3 - 0.01f) / 9.8f,
         {0, 1, 0}},
        {"CapsuleWalksIntoWall",
         Upright({-3, 0, 0}, 2, 0.5f),
         {4, 0, 0},
         WorldShape::Box({0, 1, 0}, Quaternion::Identity(), {0.5f, 2, 5}),
         0,
         true,
         0.5f,
         {-1, 0, 0}},
        {"CapsuleTouchingWallMovesAway",
         Upright({-1, 0, 0}, 2, 0.5f),
         {-1, 0, 0},
         WorldShape::Box({0, 1, 0}, Quaternion::Identity(), {0.5f, 2, 5}),
         0,
         false,
         0,
         {}},
        {"CapsuleTouchingWallSlidesAlong",
         Upright({-1, 0, 0}, 2, 0.5f),
         {0, 0, 1},
         WorldShape::Box({0, 1, 0}, Quaternion::Identity(), {0.5f, 2, 5}),
         0,
         false,
         0,
         {}},
        {"CapsuleTouchingWallPushesIn",
         Upright({-1, 0, 0}, 2, 0.5f),
         {1, 0, 1},
         WorldShape::Box({0, 1, 0}, Quaternion::Identity(), {0.5f, 2, 5}),
         0,
         true,
         0,
         {-1, 0, 0}},
        {"CapsuleHitsCapsule",
         Upright({-3, 0, 0}, 2, 0.5f),
         {4, 0, 0},
         WorldShape::Capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 0.5f),
         0,
         true,
         0.5f,
         {-1, 0, 0}},
    };
}

void PrintTo(const CastRow& row, std::ostream* os) {
    *os << row.name;
}

class ShapeCastTable : public ::testing::TestWithParam<CastRow> {};

}  // namespace

TEST_P(ShapeCastTable, FindsTheFirstContact) {
    const CastRow& row = GetParam();
    const std::optional<CastHit> hit = CastCore(row.core, row.motion, row.shape, row.gap);
    // Has to be an ASSERT: with a mere EXPECT, a hit reported for a row that expects none would go
    // on to be compared with that row's placeholder fraction and normal.
    ASSERT_EQ(hit.has_value(), row.hits);
    if (!hit) return;
    EXPECT_NEAR(hit->fraction, row.fraction, 2e-4f);
    EXPECT_NEAR(hit->normal.x, row.normal.x, 1e-3f);
    EXPECT_NEAR(hit->normal.y, row.normal.y, 1e-3f);
    EXPECT_NEAR(hit->normal.z, row.normal.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Casts, ShapeCastTable, ::testing::ValuesIn(CastRows()),
                         [](const auto& info) { return info.param.name; });

TEST(ShapeCast, NoPointBeforeTheHitComesCloserThanTheGap) {
    // The fixed seed repeats the same scenes on every run of a build, so the case number in a
    // failure message is enough to find the scene again.
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> size(0.1f, 1.0f);
    int hits = 0;
    for (int i = 0; i < 600; ++i) {
        WorldShape shape;
        switch (i % 3) {
            case 0:
                shape = WorldShape::Sphere({}, size(rng));
                break;
            case 1:
                shape = WorldShape::Capsule({0, -size(rng), 0}, {size(rng), size(rng), 0}, size(rng));
                break;
            default:
                shape = WorldShape::Box({}, Quaternion::Euler(angle(rng), angle(rng), angle(rng)),
                                        {size(rng), size(rng), size(rng)});
        }
        const Vector3 start{coordinate(rng), coordinate(rng), coordinate(rng)};
        // Offsets the second end by up to 0.8 on each axis, so the cores are tilted capsules and
        // not just balls.
        const Vector3 lean{coordinate(rng) * 0.2f, coordinate(rng) * 0.2f, coordinate(rng) * 0.2f};
        const RoundedCore core{start, start + lean, size(rng) * 0.5f};
        // Aims at a random point within 1.2 units of the origin on each axis, near the shape, and
        // then goes as far again beyond it. The core's first end passes that point at fraction
        // 0.5, which makes hits common without making them certain.
        const Vector3 motion =
            (Vector3{coordinate(rng), coordinate(rng), coordinate(rng)} * 0.3f - start) * 2.0f;
        const float gap = 0.02f;
        // A core that starts within the gap has no valid stretch before contact; the very first
        // sample below would fail for it.
        if (SeparationOf(core, shape).distance <= gap) continue;

        const std::optional<CastHit> hit = CastCore(core, motion, shape, gap);
        // After a miss the whole motion is sampled, so a contact that the cast overlooked shows up
        // as a separation that is too small.
        const float end = hit ? hit->fraction : 1.0f;
        for (int s = 0; s <= 200; ++s) {
            const float t = end * s / 200.0f;
            ASSERT_GT(SeparationOf(core.Moved(motion * t), shape).distance, gap - 2e-4f) << "case " << i;
        }
        if (hit) {
            ++hits;
            // The sampling above catches a hit reported too late; this catches one reported too
            // early, while the core is still further away than the gap.
            ASSERT_NEAR(SeparationOf(core.Moved(motion * hit->fraction), shape).distance, gap, 2e-4f) << i;
        }
    }
    // Guards against a run in which nearly all casts miss and the check at the contact is hardly
    // made.
    EXPECT_GT(hits, 100);
}

// The controllers skip the exact test for upright neighbours this early-out puts beyond
// reach; it must never pass over one that SeparationOf or CastCore would find, least of
// all at the edge, where crowded monsters stand a skin's width apart.
TEST(ShapeCast, UprightEarlyOutPassesOverOnlyWhatTheExactTestsMiss) {
    std::mt19937 rng(31);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    int passedOver = 0;
    int kept = 0;
    for (int i = 0; i < 20000; ++i) {
        const float coreRadius = 0.2f + unit(rng);
        const float shapeRadius = 0.2f + unit(rng);
        // The zero gap falls on even cases only, where no cast is made; the odd cases, which do
        // cast, use 0.08.
        const float gap = i % 4 == 0 ? 0.0f : 0.08f;
        const Vector3 motion = Vector3{unit(rng) - 0.5f, 0.0f, unit(rng) - 0.5f} * 0.1f;
        // Even cases ask whether the pair is apart at rest. Odd cases add the gap and the full
        // length of the motion, the most the core can close in, so a pair beyond that clearance
        // cannot be hit by the cast.
        const float clearance = i % 2 == 0 ? 0.0f : gap + motion.Magnitude();
        // Centres about the early-out's edge apart, a little either side of it.
        const float apart = (coreRadius + shapeRadius + clearance) * (0.998f + 0.004f * unit(rng));
        const float heading = turn(rng);
        const Vector3 base{50.0f * (unit(rng) - 0.5f), 0.0f, 50.0f * (unit(rng) - 0.5f)};
        const RoundedCore core = Upright(base, 2.0f * coreRadius + 2.0f * unit(rng), coreRadius);
        // The vertical shift of up to one unit either way varies how the two segments overlap in
        // height, so caps meet caps as well as sides meeting sides.
        const Vector3 other = base + Vector3{std::cos(heading), 0.0f, std::sin(heading)} * apart +
                              Vector3{0.0f, 2.0f * (unit(rng) - 0.5f), 0.0f};
        const WorldShape shape = UprightNeighbour(i, other, shapeRadius, rng);
        if (!UprightApartBeyond(core, shape, clearance)) {
            ++kept;
            continue;
        }
        ++passedOver;
        ASSERT_GT(SeparationOf(core, shape).distance, clearance) << "case " << i;
        // Only the odd clearance allows for the motion, so only there does passing over the pair
        // promise that the cast misses.
        if (i % 2 == 1) {
            ASSERT_FALSE(CastCore(core, motion, shape, gap).has_value()) << "case " << i;
        }
    }
    // Both sides of the edge were tried.
    EXPECT_GT(passedOver, 1000);
    EXPECT_GT(kept, 1000);
}

// False means "not ruled out", not "near". The box and the tilted shapes stand about ten units off
// and still have to be left to the exact test.
TEST(ShapeCast, UprightEarlyOutLeavesBoxesAndTiltedShapesToTheExactTest) {
    const RoundedCore core = Upright({0, 0, 0}, 2.0f, 0.5f);
    const WorldShape farBox = WorldShape::Box({10, 0, 0}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f});
    const WorldShape farTilted = WorldShape::Capsule({10, 0, 0}, {11, 1, 0}, 0.5f);
    const RoundedCore tiltedCore{{0, 0, 0}, {0.5f, 1, 0}, 0.5f};
    const WorldShape farUpright = WorldShape::Capsule({10, 0, 0}, {10, 1, 0}, 0.5f);
    EXPECT_FALSE(UprightApartBeyond(core, farBox, 0.0f));
    EXPECT_FALSE(UprightApartBeyond(core, farTilted, 0.0f));
    EXPECT_FALSE(UprightApartBeyond(tiltedCore, farUpright, 0.0f));
    EXPECT_TRUE(UprightApartBeyond(core, farUpright, 0.0f));
    // The axes are 10 apart and the radii add up to 1, which leaves 9 units between the surfaces:
    // beyond a clearance of 0, but not beyond 9.5.
    EXPECT_FALSE(UprightApartBeyond(core, farUpright, 9.5f));
}

// A walking monster falls 9.8 units every tick past neighbours a skin's width away; the
// early-out on the sideways part of its motion must pass over them without ever passing
// over one that CastCore would stop at: motions straight at the shape, along it and away,
// up and down, near the origin and thousands of units out, a little either side of the edge.
TEST(ShapeCast, UprightPathEarlyOutPassesOverOnlyWhatTheCastMisses) {
    std::mt19937 rng(47);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    int passedOver = 0;
    int kept = 0;
    for (int i = 0; i < 40000; ++i) {
        // Every fifth core is very thin, with a radius of 0.01 to 0.06, so the gap and the
        // sideways motion make up more of the edge distance.
        const float coreRadius = i % 5 == 0 ? 0.01f + 0.05f * unit(rng) : 0.2f + unit(rng);
        const float shapeRadius = 0.2f + unit(rng);
        const float gap = i % 4 == 0 ? 0.0f : 0.08f;
        const float heading = turn(rng);
        const Vector3 across{std::cos(heading), 0.0f, std::sin(heading)};
        // Sideways at the shape, away from it, along it or anywhere, under a tall fall or rise.
        const float aim = i % 4 == 0 ? 0.0f : i % 4 == 1 ? 3.1415927f : i % 4 == 2 ? 1.5707964f : turn(rng);
        // `heading` points from the core to the shape, so an aim of 0 moves straight at it, pi
        // straight away and half pi past its side.
        const Vector3 sidewaysDirection{std::cos(heading + aim), 0.0f, std::sin(heading + aim)};
        const float fall = (i % 3 == 0 ? 9.8f : 20.0f * unit(rng)) * (i % 7 == 0 ? 1.0f : -1.0f);
        const Vector3 motion = sidewaysDirection * (0.1f * unit(rng)) + Vector3{0.0f, fall, 0.0f};
        // Only the horizontal length counts towards the edge distance. Had the fall been included,
        // some 9.8 units of reach would keep practically every neighbour.
        const float sideways = SidewaysLength(motion);
        const float apart = (coreRadius + shapeRadius + gap + sideways) * (0.997f + 0.006f * unit(rng));
        // Every sixth case lies up to 4000 units from the origin on each axis. Neighbouring floats
        // there are about 0.0002 apart, so the rounding of the positions is no longer small beside
        // the margins tested here.
        const float spread = i % 6 == 0 ? 8000.0f : 50.0f;
        const Vector3 base{spread * (unit(rng) - 0.5f), 0.0f, spread * (unit(rng) - 0.5f)};
        const RoundedCore core = Upright(base, 2.0f * coreRadius + 2.0f * unit(rng), coreRadius);
        const Vector3 other = base + across * apart + Vector3{0.0f, 4.0f * (unit(rng) - 0.5f), 0.0f};
        const WorldShape shape = UprightNeighbour(i, other, shapeRadius, rng);
        if (!UprightPathApartBeyond(core, sideways, shape, gap)) {
            ++kept;
            continue;
        }
        ++passedOver;
        ASSERT_FALSE(CastCore(core, motion, shape, gap).has_value()) << "case " << i;
    }
    EXPECT_GT(passedOver, 5000);
    EXPECT_GT(kept, 5000);
}

TEST(ShapeCast, UprightPathEarlyOutJudgesATallFallByItsSidewaysPart) {
    const RoundedCore core = Upright({0, 0, 0}, 2.0f, 0.5f);
    const WorldShape neighbour = WorldShape::Capsule({1.2f, 0.5f, 0}, {1.2f, 1.5f, 0}, 0.5f);
    const Vector3 fall{0.03f, -9.8f, 0.0f};
    // The reach is 0.5 + 0.5 + 0.08 + 0.03 = 1.11, short of the 1.2 between the axes. With 0.2
    // sideways, as on the next line, it is 1.28 and the neighbour must be kept.
    EXPECT_TRUE(UprightPathApartBeyond(core, SidewaysLength(fall), neighbour, 0.08f));
    EXPECT_FALSE(UprightPathApartBeyond(core, SidewaysLength({0.2f, -9.8f, 0.0f}), neighbour, 0.08f));
    const WorldShape box = WorldShape::Box({5, 1, 0}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f});
    EXPECT_FALSE(UprightPathApartBeyond(core, SidewaysLength(fall), box, 0.08f));
    // A comparison with NaN is false, so the early-out has to be phrased so that a failed
    // comparison keeps the neighbour and does not pass over it.
    const float nan = std::nanf("");
    EXPECT_FALSE(UprightPathApartBeyond(core, SidewaysLength({nan, -9.8f, 0.0f}), neighbour, 0.08f));
}

// The push-outs skip upright neighbours this test clears; clearing one that SeparationOf
// finds overlapping would leave a monster inside another. Most telling are the neighbours
// an earlier push-out left exactly touching, where the separation is a rounding either side
// of zero, and the shapes thousands of units out.
TEST(ShapeCast, UprightClearOfPassesOverOnlyWhatDoesNotOverlap) {
    std::mt19937 rng(53);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    int cleared = 0;
    int kept = 0;
    for (int i = 0; i < 40000; ++i) {
        const float coreRadius = 0.05f + unit(rng);
        const float shapeRadius = 0.05f + unit(rng);
        const float heading = turn(rng);
        // Within a thousandth of the sum of the radii either way, so the pairs overlap slightly,
        // touch or barely miss.
        const float apart = (coreRadius + shapeRadius) * (0.999f + 0.002f * unit(rng));
        const float spread = i % 5 == 0 ? 8000.0f : 50.0f;
        const Vector3 base{spread * (unit(rng) - 0.5f), 0.0f, spread * (unit(rng) - 0.5f)};
        RoundedCore core = Upright(base, 2.0f * coreRadius + 2.0f * unit(rng), coreRadius);
        const Vector3 other = base + Vector3{std::cos(heading), 0.0f, std::sin(heading)} * apart +
                              Vector3{0.0f, 3.0f * (unit(rng) - 0.5f), 0.0f};
        const WorldShape shape = UprightNeighbour(i, other, shapeRadius, rng);
        if (i % 2 == 0) {
            // Pushed out as a controller pushes out, which leaves it touching.
            const Separation separation = SeparationOf(core, shape);
            // The distance is negative by the depth of the overlap, so negating it moves the core
            // out along the normal by just that depth and leaves a separation of about zero.
            if (separation.distance < 0.0f) core = core.Moved(separation.normal * -separation.distance);
        }
        if (!UprightClearOf(core, shape)) {
            ++kept;
            continue;
        }
        ++cleared;
        // Zero is allowed, unlike in the clearance test above: shapes that merely touch do not
        // overlap and need no push.
        ASSERT_GE(SeparationOf(core, shape).distance, 0.0f) << "case " << i;
    }
    EXPECT_GT(cleared, 5000);
    EXPECT_GT(kept, 5000);
}

TEST(ShapeCast, UprightClearOfLeavesBoxesTiltedShapesAndNaNToTheExactTest) {
    const RoundedCore core = Upright({0, 0, 0}, 2.0f, 0.5f);
    // The axes are 1 apart and the radii add up to 1, so exact touching counts as clear. At 0.9,
    // on the next line, the shapes overlap by 0.1 and must be kept.
    EXPECT_TRUE(UprightClearOf(core, WorldShape::Capsule({1, 0.5f, 0}, {1, 1.5f, 0}, 0.5f)));
    EXPECT_FALSE(UprightClearOf(core, WorldShape::Capsule({0.9f, 0.5f, 0}, {0.9f, 1.5f, 0}, 0.5f)));
    EXPECT_FALSE(
        UprightClearOf(core, WorldShape::Box({5, 1, 0}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(UprightClearOf(core, WorldShape::Capsule({5, 0, 0}, {6, 1, 0}, 0.5f)));
    EXPECT_FALSE(UprightClearOf(core, WorldShape::Sphere({std::nanf(""), 1, 0}, 0.5f)));
}

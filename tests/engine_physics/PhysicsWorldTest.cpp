// The collision world on its own: begin, stay and end with exact step counts, pairing
// rules, ordering, deferred destruction, and equivalence with testing every pair.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/ShapeOverlap.h"

using namespace engine;
using namespace engine::detail;

namespace {

// Drives the collision world directly with bare shapes and checks the contact events it reports.
// Each test creates proxies, changes their shapes or filters, calls Step and then reads that
// step's events. The small scenes compare events as text, which is why the fixture uses a proxy's
// order as its owner and user data too. The larger ones draw seeded random scenes and compare the
// event stream with a scan of all pairs, with the required sort order, or with a second world that
// made its stay events in the step instead of later.
class WorldFixture : public ::testing::Test {
protected:
    int Add(const WorldShape& shape, bool isTrigger, std::uint64_t order, int layer = 0) {
        ProxyDef def;
        def.shape = shape;
        def.isTrigger = isTrigger;
        def.order = order;
        // Distinct orders thus give distinct owners, without which the shapes would not pair at
        // all.
        def.owner = order;
        def.userData = order;
        def.layer = layer;
        return m_world.CreateProxy(def);
    }

    // "Begin 1-2" etc., one line per event of the step.
    std::vector<std::string> Step() {
        m_world.Step();
        std::vector<std::string> lines;
        for (const ContactEvent& e : m_world.GetEvents()) {
            const char* phase = e.phase == ContactPhase::Begin  ? "Begin"
                                : e.phase == ContactPhase::Stay ? "Stay"
                                                                : "End";
            lines.push_back(std::string(phase) + " " + std::to_string(e.userA) + "-" +
                            std::to_string(e.userB));
        }
        return lines;
    }

    PhysicsWorld m_world;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(WorldFixture, BulletCrossingWallBeginsOnceStaysThenEndsOnce) {
    const WorldShape wall = WorldShape::Box({0, 0, 0}, Quaternion::Identity(), {0.1f, 1, 1});
    Add(wall, false, 1);
    const int bullet = Add(WorldShape::Sphere({-1.03f, 0, 0}, 0.1f), true, 2);
    std::map<int, std::string> byStep;
    for (int step = 1; step <= 12; ++step) {
        // The centre is at -0.23 in step 5, -0.07 in step 6, 0.09 in step 7 and 0.25 in step 8, so
        // the bullet overlaps the wall in steps 6 and 7 and the End falls in step 8.
        m_world.SetShape(bullet, WorldShape::Sphere({-1.03f + 0.16f * static_cast<float>(step), 0, 0}, 0.1f));
        // Lines of one step are joined, so a second event in the same step would show up as a
        // mismatch.
        for (const std::string& line : Step()) byStep[step] += line;
    }
    const std::map<int, std::string> expected{{6, "Begin 1-2"}, {7, "Stay 1-2"}, {8, "End 1-2"}};
    EXPECT_EQ(byStep, expected);
}

TEST_F(WorldFixture, SolidPairsAreSilentInSpaceButTouchInThePlane) {
    Add(WorldShape::Sphere({}, 1), false, 1);
    Add(WorldShape::Sphere({0.5f, 0, 0}, 1), false, 2);
    EXPECT_TRUE(Step().empty());
    // The solid pair is not merely left out of the events: no contact is kept for it.
    EXPECT_EQ(m_world.GetContactCount(), 0);

    PhysicsWorld plane(WorldSettings{.planar = true});
    ProxyDef a{.shape = WorldShape::Circle({}, 1), .owner = 1, .order = 1, .userData = 1};
    ProxyDef b{.shape = WorldShape::Circle({0.5f, 0, 0}, 1), .owner = 2, .order = 2, .userData = 2};
    plane.CreateProxy(a);
    plane.CreateProxy(b);
    plane.Step();
    ASSERT_EQ(plane.GetEvents().size(), 1u);
    EXPECT_EQ(plane.GetEvents()[0].phase, ContactPhase::Begin);
    EXPECT_FALSE(plane.GetEvents()[0].isTrigger);
}

TEST_F(WorldFixture, ShapesOfOneOwnerNeverPair) {
    // Both shapes coincide and are triggers, so the shared owner is the one thing that keeps them
    // from pairing.
    ProxyDef def{.shape = WorldShape::Sphere({}, 1), .owner = 7, .order = 1, .isTrigger = true};
    m_world.CreateProxy(def);
    def.order = 2;
    m_world.CreateProxy(def);
    EXPECT_TRUE(Step().empty());
}

TEST_F(WorldFixture, IgnoredLayersDoNotPairUntilAllowedAgain) {
    m_world.SetLayerCollision(8, 9, false);
    Add(WorldShape::Sphere({}, 1), true, 1, 8);
    Add(WorldShape::Sphere({}, 1), false, 2, 9);
    Add(WorldShape::Sphere({}, 1), false, 3, 8);
    // Shapes 2 and 3 overlap as well, but both are solid, so they stay silent whatever the layers
    // say.
    EXPECT_EQ(Step(), (Lines{"Begin 1-3"}));
    // The layers are named in the opposite order on purpose: the setting holds for the pair either
    // way round. The contact then begins although nothing has moved.
    m_world.SetLayerCollision(9, 8, true);
    EXPECT_EQ(Step(), (Lines{"Begin 1-2", "Stay 1-3"}));
    m_world.SetLayerCollision(8, 9, false);
    EXPECT_EQ(Step(), (Lines{"End 1-2", "Stay 1-3"}));
}

TEST_F(WorldFixture, EventsFollowOrderNotCreation) {
    Add(WorldShape::Sphere({}, 1), true, 30);
    Add(WorldShape::Sphere({}, 1), true, 10);
    Add(WorldShape::Sphere({}, 1), true, 20);
    // The side with the lower order comes first in a pair, and the pairs are sorted by their first
    // side and then by their second.
    EXPECT_EQ(Step(), (Lines{"Begin 10-20", "Begin 10-30", "Begin 20-30"}));
}

TEST_F(WorldFixture, DestroyedSideNeverHearsEndButItsPartnerDoes) {
    const int a = Add(WorldShape::Sphere({}, 1), true, 1);
    const int b = Add(WorldShape::Sphere({}, 1), false, 2);
    m_world.Step();
    const ContactEvent begin = m_world.GetEvents()[0];
    // Both sides are marked, so the false heardB further down comes from the destruction and not
    // from a mark that was never made.
    m_world.MarkHeard(begin.contact, 0);
    m_world.MarkHeard(begin.contact, 1);
    m_world.DestroyProxy(b);
    // DestroyProxy gives no event by itself; the End for the partner comes out of the next step,
    // and the step after that is empty again.
    m_world.Step();
    ASSERT_EQ(m_world.GetEvents().size(), 1u);
    const ContactEvent end = m_world.GetEvents()[0];
    EXPECT_EQ(end.phase, ContactPhase::End);
    EXPECT_TRUE(end.heardA);
    EXPECT_FALSE(end.heardB);
    EXPECT_TRUE(m_world.IsLive(a));
    EXPECT_TRUE(Step().empty());
}

TEST_F(WorldFixture, DestructionWhileDispatchingWaitsForTheEnd) {
    Add(WorldShape::Sphere({}, 1), true, 1);
    const int b = Add(WorldShape::Sphere({}, 1), true, 2);
    m_world.Step();
    m_world.BeginDispatch();
    m_world.DestroyProxy(b);
    // The proxy stops being live at once, while its contact is kept until EndDispatch. The End is
    // then reported by the following step.
    EXPECT_FALSE(m_world.IsLive(b));
    EXPECT_EQ(m_world.GetContactCount(), 1);  // event ids stay valid for the rest of the dispatch
    m_world.EndDispatch();
    EXPECT_EQ(m_world.GetContactCount(), 0);
    EXPECT_EQ(Step(), (Lines{"End 1-2"}));
}

TEST_F(WorldFixture, TriggerFlagChangeEndsAndBeginsAgain) {
    const int a = Add(WorldShape::Sphere({}, 1), true, 1);
    Add(WorldShape::Sphere({}, 1), false, 2);
    EXPECT_EQ(Step(), (Lines{"Begin 1-2"}));
    // With its flag off the trigger is a second solid, and two solids do not pair in space, so the
    // contact ends although the shapes still overlap.
    m_world.SetFilter(a, 0, false);
    EXPECT_EQ(Step(), (Lines{"End 1-2"}));
    m_world.SetFilter(a, 0, true);
    EXPECT_EQ(Step(), (Lines{"Begin 1-2"}));
}

// Random scenes: the touching pairs the events describe equal an all-pairs scan.
class BroadphaseEquivalence : public ::testing::TestWithParam<bool> {};

TEST_P(BroadphaseEquivalence, MatchesAllPairsOverRandomMotion) {
    const bool planar = GetParam();
    // A fixed seed for each kind of world makes a failing step come back on the next run.
    std::mt19937 rng(planar ? 7 : 3);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    PhysicsWorld world(WorldSettings{.planar = planar});
    // Bodies are spread over layers 0, 1 and 2, so this leaves some overlapping pairs that must
    // not be reported.
    world.SetLayerCollision(1, 2, false);

    auto randomShape = [&](Vector3 c) {
        const float size = 0.2f + unit(rng) * 1.5f;
        const int kind = static_cast<int>(unit(rng) * 3.0f);
        if (planar) {
            return kind == 0 ? WorldShape::PlanarBox(c, angle(rng), {size, size * 0.5f, 0})
                             : WorldShape::Circle(c, size);
        }
        if (kind == 0) return WorldShape::Sphere(c, size);
        if (kind == 1) return WorldShape::Capsule(c, c + Vector3{size, size, 0}, size * 0.4f);
        return WorldShape::Box(c, Quaternion::Euler(angle(rng), angle(rng), angle(rng)),
                               {size, size * 0.5f, size});
    };
    // def.shape is the test's own copy of what the world was last given. It must be updated along
    // with SetShape, as the scan of all pairs reads it.
    struct Body {
        int proxy;
        Vector3 position;
        Vector3 velocity;
        ProxyDef def;
    };
    std::vector<Body> bodies;
    std::uint64_t nextOrder = 1;
    auto spawn = [&]() {
        Body body;
        // In space the height is scaled to the range -2 to 2, which squeezes the bodies into a
        // flat slab where many of them meet.
        body.position = {coordinate(rng), planar ? coordinate(rng) : coordinate(rng) * 0.1f,
                         planar ? 0 : coordinate(rng)};
        body.velocity =
            Vector3{coordinate(rng), planar ? coordinate(rng) : 0.0f, planar ? 0 : coordinate(rng)} * 0.02f;
        body.def.shape = randomShape(body.position);
        body.def.isTrigger = unit(rng) < 0.5f;
        body.def.layer = static_cast<int>(unit(rng) * 3.0f);
        body.def.order = nextOrder++;
        // About a tenth of the bodies share owner 1 and must not pair with each other. The rest
        // get their order plus 100, which is at least 101 and so cannot clash with it.
        body.def.owner = unit(rng) < 0.1f ? 1 : body.def.order + 100;
        body.def.userData = body.def.order;
        body.proxy = world.CreateProxy(body.def);
        bodies.push_back(body);
    };
    for (int i = 0; i < 250; ++i) spawn();

    // Built up from Begin and End events alone, so one missed or surplus event leaves it wrong in
    // the steps that follow.
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    std::size_t mostTouching = 0;
    for (int step = 0; step < 120; ++step) {
        for (Body& body : bodies) {
            body.position += body.velocity;
            // About one body in 200 jumps in each step, so the world must also find pairs after a
            // move far longer than the usual 0.4 at most along an axis.
            if (unit(rng) < 0.005f)
                body.position = {coordinate(rng), planar ? coordinate(rng) : 0.0f,
                                 planar ? 0 : coordinate(rng)};
            WorldShape shape = body.def.shape;
            // Centre and segment ends take the same shift; moving the centre alone would leave a
            // capsule's segment behind.
            const Vector3 shift = body.position - shape.center;
            shape.center += shift;
            shape.segmentA += shift;
            shape.segmentB += shift;
            body.def.shape = shape;
            world.SetShape(body.proxy, shape);
        }
        // Ten bodies are replaced in steps 5, 15, 25 and so on, which mixes destruction and
        // creation into the motion while the count stays at 250.
        if (step % 10 == 5) {
            for (int k = 0; k < 10; ++k) {
                // With 250 bodies the factor is 249, so the index stays in range even if the
                // random value rounds up to 1.
                const std::size_t victim =
                    static_cast<std::size_t>(unit(rng) * static_cast<float>(bodies.size() - 1));
                world.DestroyProxy(bodies[victim].proxy);
                // The victim's pairs are dropped by hand. If the world still reports an End for
                // one of them, the later erase finds nothing and changes nothing.
                for (auto it = touching.begin(); it != touching.end();) {
                    const std::uint64_t id = bodies[victim].def.userData;
                    it = (it->first == id || it->second == id) ? touching.erase(it) : std::next(it);
                }
                bodies.erase(bodies.begin() + static_cast<std::ptrdiff_t>(victim));
                spawn();
            }
        }
        world.Step();
        // Stay needs no handling, as the pair is already in the set. Should a pair end and begin
        // in one step, End is sorted first, so the pair rightly remains.
        for (const ContactEvent& e : world.GetEvents()) {
            if (e.phase == ContactPhase::Begin) touching.insert({e.userA, e.userB});
            if (e.phase == ContactPhase::End) touching.erase({e.userA, e.userB});
        }

        std::set<std::pair<std::uint64_t, std::uint64_t>> expected;
        // The scan applies the world's pairing rules afresh: different owners, layers that
        // collide, a trigger on at least one side unless planar, and a real overlap.
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const ProxyDef& a = bodies[i].def;
                const ProxyDef& b = bodies[j].def;
                if (a.owner == b.owner || !world.GetLayers().Collide(a.layer, b.layer)) continue;
                if (!planar && !a.isTrigger && !b.isTrigger) continue;
                if (!ShapesOverlap(a.shape, b.shape)) continue;
                // Events name the lower order first, and user data equals order here, so the pair
                // is put in that form before the sets are compared.
                expected.insert({std::min(a.order, b.order), std::max(a.order, b.order)});
            }
        }
        ASSERT_EQ(touching, expected) << "step " << step;
        mostTouching = std::max(mostTouching, expected.size());
    }
    // Guards against a scene so sparse that two nearly empty sets would agree and prove little.
    EXPECT_GT(mostTouching, 30u);
}

INSTANTIATE_TEST_SUITE_P(Worlds, BroadphaseEquivalence, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Planar" : "Space"; });

namespace {

// Pairs of a trigger and a solid sphere, 3 units apart, with distinct orders drawn at random
// from mask's bits; returns the triggers' proxies.
std::vector<int> AddTouchingPairs(PhysicsWorld& world, int pairs, std::uint32_t seed, std::uint32_t mask) {
    std::mt19937 rng(seed);
    std::vector<std::uint32_t> orders;
    std::set<std::uint32_t> used;
    // Draws until enough distinct orders are found, so the mask must allow at least 2 * pairs
    // values or the loop would not end.
    while (static_cast<int>(orders.size()) < 2 * pairs) {
        const std::uint32_t order = rng() & mask;
        if (used.insert(order).second) orders.push_back(order);
    }
    std::vector<int> triggers;
    for (int i = 0; i < pairs; ++i) {
        // Partners are 0.1 apart and overlap, while neighbouring pairs leave a gap of 1.9 between
        // their surfaces, so no contact forms across pairs.
        const float x = 3.0f * static_cast<float>(i);
        // Either of the two orders may be the lower, so the trigger can be the first or the second
        // side of its events.
        const std::uint32_t a = orders[2 * static_cast<std::size_t>(i)];
        const std::uint32_t b = orders[2 * static_cast<std::size_t>(i) + 1];
        triggers.push_back(world.CreateProxy({.shape = WorldShape::Sphere({x, 0, 0}, 0.5f),
                                              .owner = a,
                                              .order = a,
                                              .userData = a,
                                              .isTrigger = true}));
        world.CreateProxy(
            {.shape = WorldShape::Sphere({x + 0.1f, 0, 0}, 0.5f), .owner = b, .order = b, .userData = b});
    }
    return triggers;
}

// Every third trigger is switched off and on again (End, then Begin in the same step),
// every third moves away (End), the rest stay; returns how many events the next step has.
std::size_t MixPhases(PhysicsWorld& world, const std::vector<int>& triggers) {
    std::size_t events = 0;
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const int proxy = triggers[i];
        if (i % 3 == 0) {
            // The flag ends as it was, yet the contact does not survive the change: the next step
            // reports an End and a Begin instead of a Stay.
            world.SetFilter(proxy, 0, false);
            world.SetFilter(proxy, 0, true);
            events += 2;
        } else if (i % 3 == 1) {
            // A shift of 1.5 in z puts the centres about 1.503 apart, more than the radii's sum of
            // 1, so the pair ends.
            world.SetShape(proxy, WorldShape::Sphere({3.0f * static_cast<float>(i), 0, 1.5f}, 0.5f));
            events += 1;
        } else {
            events += 1;
        }
    }
    return events;
}

}  // namespace

// Events come by pair (lower order first, then the higher) and within a pair End, Begin,
// Stay, however many there are: a handful and a crowd are sorted in different ways.
class EventOrder : public ::testing::TestWithParam<int> {};

TEST_P(EventOrder, ByPairThenPhaseAtEverySize) {
    const int pairs = GetParam();
    PhysicsWorld world;
    // Orders spread over every byte, so that no digit of the keys is the same in all of them.
    const std::vector<int> triggers = AddTouchingPairs(world, pairs, 11, 0x7FFFFFFFu);
    auto expectSorted = [&](std::size_t expectedCount) {
        world.Step();
        const auto events = world.GetEvents();
        // A failed ASSERT leaves only this lambda, so the second call below still runs.
        ASSERT_EQ(events.size(), expectedCount);
        for (std::size_t i = 1; i < events.size(); ++i) {
            const ContactEvent& a = events[i - 1];
            const ContactEvent& b = events[i];
            // Strictly less also rules out duplicates. Comparing phases this way relies on
            // ContactPhase listing End, Begin and Stay in that order.
            EXPECT_LT(std::tie(a.orderA, a.orderB, a.phase), std::tie(b.orderA, b.orderB, b.phase))
                << "events " << i - 1 << " and " << i;
        }
    };
    expectSorted(static_cast<std::size_t>(pairs));  // every pair begins
    // With 3 pairs this makes 2 + 1 + 1 = 4 events, with 40 pairs 28 + 13 + 13 = 54, and with 300
    // pairs 400.
    expectSorted(MixPhases(world, triggers));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EventOrder, ::testing::Values(3, 40, 300));

// Stays that were not made, made late from any point of the delivery: the events from that
// point on are the ones a world that made every stay has there, stays whose turn has passed
// left out; a contact ended in between still gives the stay the step would have made.
class RevealedStays : public ::testing::TestWithParam<int> {};

TEST_P(RevealedStays, TakeTheirSortedPlacesAfterTheCut) {
    const int pairs = GetParam();
    // The second step has every phase: pairs end, end and begin again, and stay.
    auto build = [pairs](PhysicsWorld& world, bool everyStay) {
        // The same seed and the same order of calls give each world equal pairs and contact ids,
        // which the comparison of lines depends on.
        const std::vector<int> triggers = AddTouchingPairs(world, pairs, 5, 0xFFFFFu);
        // Set before the first step, so that the second one already leaves its stays unmade when
        // everyStay is false.
        world.SetStayEvents(everyStay, everyStay);
        world.Step();
        MixPhases(world, triggers);
        world.Step();
        return triggers;
    };
    auto lines = [](std::span<const ContactEvent> events, std::size_t from) {
        std::vector<std::tuple<std::uint64_t, std::uint64_t, ContactPhase, bool, bool, int>> out;
        for (std::size_t i = from; i < events.size(); ++i) {
            const ContactEvent& e = events[i];
            out.emplace_back(e.userA, e.userB, e.phase, e.heardA, e.heardB, e.contact);
        }
        return out;
    };
    PhysicsWorld full;
    build(full, true);
    const auto made = full.GetEvents();
    std::size_t stays = 0;
    for (const ContactEvent& e : made) stays += e.phase == ContactPhase::Stay ? 1 : 0;
    ASSERT_GT(stays, 0u);

    std::size_t unmadeCount = 0;
    {
        PhysicsWorld world;
        build(world, false);
        unmadeCount = world.GetEvents().size();
        // Leaving stays out must not cost any other event: for 40 pairs, 41 events and 13 stays
        // make up the full 54.
        ASSERT_EQ(unmadeCount + stays, made.size());
        for (const ContactEvent& e : world.GetEvents()) EXPECT_NE(e.phase, ContactPhase::Stay);
    }
    // For 3 pairs each cut from 0 to 3 is tried; the larger sizes step by 7, since a new world is
    // built for every cut.
    const std::size_t stride = unmadeCount > 40 ? 7 : 1;
    for (std::size_t cut = 0; cut <= unmadeCount; cut += stride) {
        SCOPED_TRACE(cut);
        // RevealStays changes the event list, so a world can serve for one cut only.
        PhysicsWorld world;
        const std::vector<int> triggers = build(world, false);
        world.BeginDispatch();
        // One staying pair's contact ends before the stays are made (a filter change in a
        // callback): its stay is made all the same.
        world.SetFilter(triggers[2], 1, true);
        ASSERT_TRUE(world.HasUnmadeStays());
        // The cut is the number of events already delivered. Stays that sort before that point are
        // dropped, yet they no longer count as unmade afterwards.
        world.RevealStays(cut, true, true);
        EXPECT_FALSE(world.HasUnmadeStays());
        world.EndDispatch();
        // Where the full stream has the event the cut follows, and what it has from there.
        std::size_t fullFrom = 0;
        if (cut > 0) {
            const ContactEvent& last = world.GetEvents()[cut - 1];
            // Finds the last delivered event in the full stream; it must be there, as the unmade
            // stream lacks nothing but stays. Say the full stream is Stay, End, Begin: after a cut
            // of 1 the last event is the End at index 1, so the comparison starts at index 2 and
            // the Stay is left out.
            while (std::tie(made[fullFrom].orderA, made[fullFrom].orderB, made[fullFrom].phase) !=
                   std::tie(last.orderA, last.orderB, last.phase))
                ++fullFrom;
            ++fullFrom;
        }
        EXPECT_EQ(lines(world.GetEvents(), cut), lines(made, fullFrom));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RevealedStays, ::testing::Values(3, 40, 300));

TEST(RevealedStaysOfAKind, LeaveTheOtherKindUnmade) {
    PhysicsWorld plane(WorldSettings{.planar = true});
    plane.CreateProxy({.shape = WorldShape::Circle({}, 1), .owner = 1, .order = 1, .userData = 1});
    plane.CreateProxy({.shape = WorldShape::Circle({0.5f, 0, 0}, 1), .owner = 2, .order = 2, .userData = 2});
    plane.CreateProxy({.shape = WorldShape::Circle({10, 0, 0}, 1),
                       .owner = 3,
                       .order = 3,
                       .userData = 3,
                       .isTrigger = true});
    plane.CreateProxy({.shape = WorldShape::Circle({10.5f, 0, 0}, 1), .owner = 4, .order = 4, .userData = 4});
    plane.SetStayEvents(false, false);
    plane.Step();
    // The first step begins both contacts. The second would give a Stay for each, but with stay
    // events off it gives nothing.
    plane.Step();
    EXPECT_TRUE(plane.GetEvents().empty());
    // Asks for the trigger stays alone, so the solid pair's stay remains unmade.
    plane.RevealStays(0, true, false);
    ASSERT_EQ(plane.GetEvents().size(), 1u);
    EXPECT_TRUE(plane.GetEvents()[0].isTrigger);
    EXPECT_TRUE(plane.HasUnmadeStays());
    // The cut of 1 lies after the trigger pair 3-4, and the solid pair 1-2 sorts before it, so no
    // event is added, but the stay is settled all the same.
    plane.RevealStays(1, false, true);
    EXPECT_EQ(plane.GetEvents().size(), 1u) << "the solid pair's turn came before the trigger pair's";
    EXPECT_FALSE(plane.HasUnmadeStays());
}

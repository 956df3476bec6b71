// The broadphase grid reports each overlapping pair of boxes exactly once, large boxes
// included, also after moves and removals, and its queries find exactly what a scan of
// every box finds. Solid-only queries meet exactly the solids a full query meets, in the
// same order (also when a move's nearby asks are served from the walk kept for its first),
// and the pair search skips exactly the pairs whose layers do not collide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/detail/UniformGrid.h"

using namespace engine;
using namespace engine::detail;

namespace {

// The proxies of a query's answer that are solid, in the answer's order.
std::vector<int> SolidsAmong(const std::vector<int>& all, const std::vector<bool>& solid) {
    std::vector<int> solids;
    for (const int proxy : all) {
        if (solid[proxy]) solids.push_back(proxy);
    }
    return solids;
}

// Run with a third of the boxes as sources and with two thirds, each with the pair search
// reading the table of sources, the grid's own cell lists, or choosing as it goes.
struct GridSceneCase {
    bool mostAreSources;
    UniformGrid::PairSearch search;
    const char* name;
};

class GridScene : public ::testing::TestWithParam<GridSceneCase> {
protected:
    void SetUp() override {
        m_grid.SetPairSearch(GetParam().search);
        std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
        std::uniform_real_distribution<float> half(0.05f, 1.5f);
        for (int i = 0; i < 600; ++i) {
            m_boxes.push_back(
                Aabb::FromCenter({coordinate(m_rng), coordinate(m_rng) * 0.2f, coordinate(m_rng)},
                                 {half(m_rng), half(m_rng), half(m_rng)}));
        }
        // Floors and walls far larger than a cell, some crossing each other.
        m_boxes.push_back(Aabb{{-25, -1, -25}, {25, 0, 25}});
        m_boxes.push_back(Aabb{{-25, -1, 3}, {25, 2, 4}});
        m_boxes.push_back(Aabb{{5, -1, -25}, {6, 2, 25}});
        // Every third box (or all but every third) can start contacts, the floor among them;
        // the others start solid.
        m_present.assign(m_boxes.size(), true);
        for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i) {
            m_solid.push_back(!IsSource(i));
            m_grid.Add(i, m_boxes[i], IsSource(i), m_solid[i], LayerOf(i));
        }
    }

    // Moves most boxes a little, some across the world, and takes a few out.
    void Shuffle() {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        std::uniform_real_distribution<float> step(-0.6f, 0.6f);
        for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i) {
            if (!m_present[i]) continue;
            const float roll = unit(m_rng);
            if (roll < 0.05f) {
                m_grid.Remove(i);
                m_present[i] = false;
                continue;
            }
            if (roll < 0.07f) {  // turned from solid to trigger or back
                m_solid[i] = !m_solid[i];
                m_grid.SetRole(i, IsSource(i), m_solid[i], LayerOf(i));
            }
            const Vector3 shift = roll < 0.1f ? Vector3{step(m_rng) * 30, 0, step(m_rng) * 30}
                                              : Vector3{step(m_rng), 0, step(m_rng)};
            m_boxes[i] = {m_boxes[i].min + shift, m_boxes[i].max + shift};
            m_grid.Update(i, m_boxes[i]);
        }
    }

    bool IsSource(int i) const { return GetParam().mostAreSources ? i % 3 != 0 : i % 3 == 0; }
    // Layers 0 to 3, and some boxes outside the range, which pair with every layer.
    static int LayerOf(int i) { return i % 11 == 0 ? 40 : i % 4; }

    std::set<int> ScanOverlapping(const Aabb& box) const {
        std::set<int> found;
        for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i) {
            if (m_present[i] && m_boxes[i].Overlaps(box)) found.insert(i);
        }
        return found;
    }

    // Each pair the grid reports, the source's side first checked to be a source.
    std::multiset<std::pair<int, int>> ReportedPairs(const LayerMatrix& layers) {
        std::multiset<std::pair<int, int>> reported;
        m_grid.ForEachOverlappingPair(layers, [&](int source, int other) {
            EXPECT_TRUE(IsSource(source));
            reported.insert({std::min(source, other), std::max(source, other)});
        });
        return reported;
    }
    std::multiset<std::pair<int, int>> BruteForcePairs(const LayerMatrix& layers) const {
        std::multiset<std::pair<int, int>> expected;
        for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i) {
            for (int j = i + 1; j < static_cast<int>(m_boxes.size()); ++j) {
                if (!m_present[i] || !m_present[j] || (!IsSource(i) && !IsSource(j))) continue;
                if (layers.Collide(LayerOf(i), LayerOf(j)) && m_boxes[i].Overlaps(m_boxes[j]))
                    expected.insert({i, j});
            }
        }
        return expected;
    }

    std::mt19937 m_rng{11};
    std::vector<Aabb> m_boxes;
    std::vector<bool> m_present;
    std::vector<bool> m_solid;
    UniformGrid m_grid{1.0f, false};
};

}  // namespace

TEST_P(GridScene, ReportsEveryOverlappingPairWithASourceOnce) {
    for (int round = 0; round < 5; ++round) {
        const std::multiset<std::pair<int, int>> expected = BruteForcePairs(LayerMatrix{});
        ASSERT_EQ(ReportedPairs(LayerMatrix{}), expected) << "round " << round;
        EXPECT_GT(expected.size(), 150u);
        Shuffle();
    }
}

TEST_P(GridScene, QueryFindsEachOverlappingBoxOnce) {
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    std::uniform_real_distribution<float> half(0.1f, 12.0f);
    for (int q = 0; q < 200; ++q) {
        const Aabb probe =
            Aabb::FromCenter({coordinate(m_rng), 0, coordinate(m_rng)}, {half(m_rng), 1, half(m_rng)});
        std::multiset<int> found;
        m_grid.Query(probe, [&](int proxy) {
            found.insert(proxy);
            return true;
        });
        const std::set<int> expected = ScanOverlapping(probe);
        ASSERT_EQ(std::set<int>(found.begin(), found.end()), expected);
        ASSERT_EQ(found.size(), expected.size());
        if (q % 50 == 49) Shuffle();
    }
}

TEST_P(GridScene, SweepReachesEveryBoxAlongThePath) {
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    for (int q = 0; q < 100; ++q) {
        const Vector3 origin{coordinate(m_rng), 0.0f, coordinate(m_rng)};
        const Vector3 motion = Vector3{coordinate(m_rng), 0.0f, coordinate(m_rng)} - origin;
        const Vector3 extent{0.3f, 0.3f, 0.3f};
        std::set<int> found;
        m_grid.Sweep(origin, extent, motion, [&](int proxy) {
            found.insert(proxy);
            return 1.0f;
        });
        const Aabb swept =
            Aabb::Union(Aabb::FromCenter(origin, extent), Aabb::FromCenter(origin + motion, extent));
        for (const int box : found) ASSERT_TRUE(m_boxes[box].Overlaps(swept));
        // Every box the moving box passes through is offered.
        for (int s = 0; s <= 100; ++s) {
            for (const int box : ScanOverlapping(Aabb::FromCenter(origin + motion * (s / 100.0f), extent))) {
                ASSERT_TRUE(found.count(box)) << "query " << q << " box " << box;
            }
        }
        if (q % 25 == 24) Shuffle();
    }
}

// Small steps carry boxes over cell borders while they keep covering as many cells, the
// common case of a moving body; after many of them the grid still answers exactly and
// removing every box leaves nothing behind.
TEST_P(GridScene, BoxesMovedStepByStepStayExactAndLeaveNoTrace) {
    std::uniform_real_distribution<float> step(-0.35f, 0.35f);
    std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
    const int smallBoxes = 600;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < smallBoxes; ++i) {
            const Vector3 shift{step(m_rng), 0.0f, step(m_rng)};
            m_boxes[i] = {m_boxes[i].min + shift, m_boxes[i].max + shift};
            m_grid.Update(i, m_boxes[i]);
        }
        for (int q = 0; q < 5; ++q) {
            const Aabb probe = Aabb::FromCenter({coordinate(m_rng), 0, coordinate(m_rng)}, {2, 1, 2});
            std::multiset<int> found;
            m_grid.Query(probe, [&](int proxy) {
                found.insert(proxy);
                return true;
            });
            const std::set<int> expected = ScanOverlapping(probe);
            ASSERT_EQ(found.size(), expected.size()) << "round " << round;
            ASSERT_EQ(std::set<int>(found.begin(), found.end()), expected) << "round " << round;
        }
    }
    int pairs = 0;
    m_grid.ForEachOverlappingPair([&](int, int) { ++pairs; });
    EXPECT_GT(pairs, 0);
    for (int i = 0; i < static_cast<int>(m_boxes.size()); ++i) m_grid.Remove(i);
    int found = 0;
    m_grid.Query(Aabb{{-100, -100, -100}, {100, 100, 100}}, [&](int) {
        ++found;
        return true;
    });
    EXPECT_EQ(found, 0);
    pairs = 0;
    m_grid.ForEachOverlappingPair([&](int, int) { ++pairs; });
    EXPECT_EQ(pairs, 0);
}

TEST_P(GridScene, PairSearchLeavesOutExactlyThePairsWhoseLayersDoNotCollide) {
    LayerMatrix layers;
    layers.Set(1, 1, false);  // bullets among bullets
    layers.Set(2, 3, false);
    layers.Set(0, 0, false);
    for (int round = 0; round < 4; ++round) {
        const std::multiset<std::pair<int, int>> expected = BruteForcePairs(layers);
        ASSERT_EQ(ReportedPairs(layers), expected) << "round " << round;
        EXPECT_GT(expected.size(), 50u);
        Shuffle();
    }
}

TEST_P(GridScene, SolidQueriesMeetTheSolidsOfAFullQueryInItsOrder) {
    std::uniform_real_distribution<float> coordinate(-25.0f, 25.0f);
    std::uniform_real_distribution<float> half(0.2f, 4.0f);
    auto solidsOf = [&](const std::vector<int>& all) { return SolidsAmong(all, m_solid); };
    int solidsMet = 0;
    for (int q = 0; q < 120; ++q) {
        const Aabb probe =
            Aabb::FromCenter({coordinate(m_rng), 0, coordinate(m_rng)}, {half(m_rng), 1, half(m_rng)});
        std::vector<int> all;
        std::vector<int> solids;
        m_grid.Query(probe, [&](int proxy) { return all.push_back(proxy), true; });
        m_grid.Query(
            probe, [&](int proxy) { return solids.push_back(proxy), true; }, true);
        ASSERT_EQ(solids, solidsOf(all)) << "query " << q;

        const Vector3 origin{coordinate(m_rng), 0.0f, coordinate(m_rng)};
        const Vector3 motion = Vector3{coordinate(m_rng), 0.0f, coordinate(m_rng)} - origin;
        const Vector3 extent{0.5f, 1.0f, 0.5f};
        std::vector<int> swept;
        std::vector<int> sweptSolids;
        m_grid.Sweep(origin, extent, motion, [&](int proxy) { return swept.push_back(proxy), 1.0f; });
        m_grid.Sweep(
            origin, extent, motion, [&](int proxy) { return sweptSolids.push_back(proxy), 1.0f; }, true);
        ASSERT_EQ(sweptSolids, solidsOf(swept)) << "sweep " << q;
        solidsMet += static_cast<int>(solids.size() + sweptSolids.size());
        if (q % 20 == 19) Shuffle();
    }
    EXPECT_GT(solidsMet, 500);
}

// A body pressed down every tick sweeps a tall column; its slices share the column's cells.
// Meeting solids in another order, or missing one, would move a monster elsewhere. Solids
// found early shorten the sweep, as a controller's hits do.
TEST_P(GridScene, TallSolidSweepsMeetTheSolidsOfAFullSweepInItsOrder) {
    std::uniform_real_distribution<float> coordinate(-22.0f, 22.0f);
    std::uniform_real_distribution<float> sideways(-0.2f, 0.2f);
    std::uniform_real_distribution<float> fall(-25.0f, 25.0f);
    int solidsMet = 0;
    for (int q = 0; q < 300; ++q) {
        const Vector3 origin{coordinate(m_rng), fall(m_rng) * 0.2f, coordinate(m_rng)};
        const Vector3 motion{sideways(m_rng), fall(m_rng), sideways(m_rng)};
        const Vector3 extent = q % 2 == 0 ? Vector3{0.58f, 1.08f, 0.58f} : Vector3{1.6f, 1.0f, 0.3f};
        // A solid every few proxies stops the sweep part of the way.
        auto sweep = [&](bool solidsOnly) {
            std::vector<int> met;
            float best = 1.0f;
            m_grid.Sweep(
                origin, extent, motion,
                [&](int proxy) {
                    met.push_back(proxy);
                    if (m_solid[proxy] && proxy % 9 == 0) best = std::min(best, 0.2f + 0.05f * (proxy % 7));
                    return best;
                },
                solidsOnly);
            return met;
        };
        std::vector<int> solidsOfFull;
        for (const int proxy : sweep(false)) {
            if (m_solid[proxy]) solidsOfFull.push_back(proxy);
        }
        const std::vector<int> solids = sweep(true);
        ASSERT_EQ(solids, solidsOfFull) << "sweep " << q;
        solidsMet += static_cast<int>(solids.size());
        if (q % 30 == 29) Shuffle();
    }
    EXPECT_GT(solidsMet, 150);
}

INSTANTIATE_TEST_SUITE_P(
    SourceShare, GridScene,
    ::testing::Values(GridSceneCase{false, UniformGrid::PairSearch::Adaptive, "AThirdAreSources"},
                      GridSceneCase{true, UniformGrid::PairSearch::Adaptive, "MostAreSources"},
                      GridSceneCase{false, UniformGrid::PairSearch::CellLists, "AThirdAreSourcesInCellLists"},
                      GridSceneCase{true, UniformGrid::PairSearch::SourceTable, "MostAreSourcesInTheTable"},
                      GridSceneCase{true, UniformGrid::PairSearch::CellLists, "MostAreSourcesInCellLists"}),
    [](const ::testing::TestParamInfo<GridSceneCase>& info) { return std::string(info.param.name); });

// Bullets outnumbering the crowd: while the crowd stands apart from them the search keeps
// to the cell lists, and once the crowd stands among them it builds the table instead.
TEST(GridPairSearch, TakesTheTableOnceTheCrowdStandsAmongTheSources) {
    UniformGrid grid(3.0f, false);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> across(-12.0f, 12.0f);
    int proxy = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 at{across(rng), 0.0f, across(rng) * 0.5f + 20.0f};
        grid.Add(proxy++, Aabb::FromCenter(at, {0.2f, 0.2f, 0.2f}), true, false, 1);
    }
    std::vector<int> crowd;
    for (int i = 0; i < 200; ++i) {
        crowd.push_back(proxy);
        const Vector3 at{across(rng), 0.0f, across(rng) * 0.5f - 20.0f};
        grid.Add(proxy++, Aabb::FromCenter(at, {0.5f, 1.0f, 0.5f}), false, true, 0);
    }
    LayerMatrix layers;
    layers.Set(1, 1, false);  // bullets pass each other by
    int pairs = 0;
    grid.ForEachOverlappingPair(layers, [&](int, int) { ++pairs; });
    EXPECT_EQ(pairs, 0);
    EXPECT_TRUE(grid.NextPairSearchWalksCells());

    // The crowd walks into the bullets.
    for (const int monster : crowd) {
        Aabb box = grid.GetBox(monster);
        box.min.z += 40.0f;
        box.max.z += 40.0f;
        grid.Update(monster, box);
    }
    grid.ForEachOverlappingPair(layers, [&](int, int) { ++pairs; });
    EXPECT_GT(pairs, 0);
    EXPECT_FALSE(grid.NextPairSearchWalksCells());
}

namespace {

// A controller's move asks the grid about boxes a few hundredths apart, and sometimes one
// that reaches further (a long slide, a tall fall), while the grid stands still; between
// moves other bodies move, come and go, and the grid grows. Each solid-only answer must
// be the solids of a full query in its order, whichever walk it was served from.
struct KeptWalkCase {
    const char* name;
    std::uint32_t seed;
    bool planar;
    float cellSize;
    float drift;      // how far the boxes of one move wander
    int boxesToGrow;  // added during the run, so that the table rehashes
};

void PrintTo(const KeptWalkCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptWalks : public ::testing::TestWithParam<KeptWalkCase> {};

}  // namespace

TEST_P(KeptWalks, SolidQueriesOfOneMoveMeetTheSolidsOfAFullQueryInItsOrder) {
    const KeptWalkCase& c = GetParam();
    std::mt19937 rng{c.seed};
    std::uniform_real_distribution<float> coordinate(-12.0f, 12.0f);
    std::uniform_real_distribution<float> half(0.2f, 1.2f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> drift(-c.drift, c.drift);
    UniformGrid grid{c.cellSize, c.planar};
    // The tiled axes are x and the second one; the third is across the cells.
    auto place = [&](float u, float v, float across) {
        return c.planar ? Vector3{u, v, across} : Vector3{u, across, v};
    };
    std::vector<Aabb> boxes;
    std::vector<bool> present;
    std::vector<bool> solid;
    auto add = [&]() {
        const int id = static_cast<int>(boxes.size());
        boxes.push_back(Aabb::FromCenter(place(coordinate(rng), coordinate(rng), coordinate(rng) * 0.1f),
                                         {half(rng), half(rng), half(rng)}));
        present.push_back(true);
        solid.push_back(unit(rng) < 0.7f);
        grid.Add(id, boxes[id], !solid[id], solid[id], id % 3);
    };
    for (int i = 0; i < 150; ++i) add();
    auto solidsOf = [&](const std::vector<int>& all) { return SolidsAmong(all, solid); };
    int solidsMet = 0;
    for (int move = 0; move < 200; ++move) {
        // One move: push-outs around a centre, then slides, some long or tall.
        const Vector3 centre = place(coordinate(rng), coordinate(rng), 0.0f);
        const Vector3 extent = place(0.5f, 0.5f, 1.0f);
        for (int ask = 0; ask < 8; ++ask) {
            const Vector3 at = centre + place(drift(rng), drift(rng), drift(rng));
            const float reach = ask % 4 == 3 ? 3.0f : 1.0f;
            const Aabb probe = Aabb::FromCenter(at, extent * reach);
            std::vector<int> all;
            std::vector<int> solids;
            grid.Query(probe, [&](int proxy) { return all.push_back(proxy), true; });
            grid.Query(
                probe, [&](int proxy) { return solids.push_back(proxy), true; }, true);
            ASSERT_EQ(solids, solidsOf(all)) << "move " << move << " ask " << ask;
            const Vector3 motion = ask % 4 == 2 ? place(drift(rng), drift(rng), -9.0f)
                                                : place(drift(rng), drift(rng), 0.0f) * reach;
            std::vector<int> swept;
            std::vector<int> sweptSolids;
            grid.Sweep(at, extent, motion, [&](int proxy) { return swept.push_back(proxy), 1.0f; });
            grid.Sweep(
                at, extent, motion, [&](int proxy) { return sweptSolids.push_back(proxy), 1.0f; }, true);
            ASSERT_EQ(sweptSolids, solidsOf(swept)) << "move " << move << " ask " << ask;
            solidsMet += static_cast<int>(solids.size() + sweptSolids.size());
        }
        // Between moves: the mover itself and a few others move, one may go or come.
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
            if (!present[i] || unit(rng) > 0.1f) continue;
            const float roll = unit(rng);
            if (roll < 0.05f) {
                grid.Remove(i);
                present[i] = false;
                continue;
            }
            if (roll < 0.1f) {
                solid[i] = !solid[i];
                grid.SetRole(i, !solid[i], solid[i], i % 3);
            }
            const Vector3 shift = place(drift(rng), drift(rng), 0.0f) * (roll < 0.2f ? 20.0f : 1.0f);
            boxes[i] = {boxes[i].min + shift, boxes[i].max + shift};
            grid.Update(i, boxes[i]);
        }
        if (move < c.boxesToGrow) add();
    }
    EXPECT_GT(solidsMet, 1000);
}

INSTANTIATE_TEST_SUITE_P(SeededMoves, KeptWalks,
                         ::testing::Values(KeptWalkCase{"Crowded", 3, false, 3.0f, 0.05f, 0},
                                           KeptWalkCase{"WanderingFar", 5, false, 3.0f, 0.6f, 0},
                                           KeptWalkCase{"SmallCellsGrowing", 9, false, 1.0f, 0.1f, 200},
                                           KeptWalkCase{"PlanarGrowing", 13, true, 2.0f, 0.2f, 150},
                                           KeptWalkCase{"WideCells", 17, false, 8.0f, 0.3f, 50}),
                         [](const ::testing::TestParamInfo<KeptWalkCase>& info) {
                             return std::string(info.param.name);
                         });

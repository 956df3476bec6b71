// A seeded battle replayed step by step must give the same hits, kills and trigger
// callbacks in the same order as the figures below, which were taken from the collision
// world before its pair pass, grid bounds and solid-only queries were reworked for speed.
// Any change to which pairs are found, in what order callbacks come or what a character
// controller runs into shows up here.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsSystem.h"
#include "tests/support/BattleArena.h"

namespace {

using testsupport::ArenaCallback;
using testsupport::BattleArena;

// FNV-1a over every field of every callback, in order.
std::uint64_t Digest(const std::vector<ArenaCallback>& journal) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&](std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (value >> (byte * 8)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    for (const ArenaCallback& c : journal) {
        mix(static_cast<std::uint32_t>(c.step));
        mix(static_cast<std::uint32_t>(c.hook));
        mix(static_cast<std::uint32_t>(c.receiver));
        mix(static_cast<std::uint32_t>(c.other));
    }
    return hash;
}

struct Replay {
    int monsters;
    int bullets;
    std::uint32_t seed;
    int steps;
    long long hits;
    long long kills;
    std::size_t callbacks;
    std::uint64_t digest;
};

class BattleReplayTest : public ::testing::TestWithParam<Replay> {};

TEST_P(BattleReplayTest, GivesTheRecordedHitsKillsAndCallbacks) {
    const Replay& expected = GetParam();
    BattleArena arena(expected.monsters, expected.bullets, expected.seed);
    std::vector<ArenaCallback> journal;
    arena.RecordInto(&journal);
    for (int i = 0; i < expected.steps; ++i) arena.Step();
    EXPECT_EQ(arena.GetHits(), expected.hits);
    EXPECT_EQ(arena.GetKills(), expected.kills);
    EXPECT_EQ(journal.size(), expected.callbacks);
    EXPECT_EQ(Digest(journal), expected.digest);
}

// Sparse, crowded (monsters pressing on each other at the centre) and dense with bullets.
INSTANTIATE_TEST_SUITE_P(SeededBattles, BattleReplayTest,
                         ::testing::Values(Replay{10, 100, 7, 600, 131, 40, 7746, 0x4e679b4a645983e1ull},
                                           Replay{60, 300, 11, 900, 2430, 793, 32676, 0xa22e4b5182fce655ull},
                                           Replay{40, 1200, 23, 400, 3395, 1120, 59714,
                                                  0x7b513405d85bdfa9ull}));

}  // namespace

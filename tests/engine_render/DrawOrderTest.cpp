// A camera's draw order kept from frame to frame: whatever the keys do between frames
// (nothing, a few passing each other, everything turned round, the list growing or
// shrinking, ties coming and going), every frame comes out as a stable sort by key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/render/detail/DrawOrder.h"

namespace engine::detail {
namespace {

using Keys = std::vector<uint64_t>;

std::vector<uint32_t> StableOrder(const Keys& keys) {
    std::vector<uint32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    return order;
}

std::vector<uint32_t> SortedBy(DrawOrder& drawOrder, const Keys& keys) {
    std::vector<SortItem> items;
    for (uint32_t i = 0; i < keys.size(); ++i) items.push_back(SortItem{keys[i], i});
    std::vector<uint32_t> order;
    for (const SortItem& item : drawOrder.Sort(items)) order.push_back(item.index);
    return order;
}

// A crowd's keys: depths spread so that every byte of them differs, a few ties.
Keys Crowd(int count, uint32_t seed) {
    std::mt19937 random(seed);
    Keys keys;
    for (int i = 0; i < count; ++i) {
        const float depth = static_cast<float>(random() % 4000) * 0.01f - 5.0f;
        keys.push_back(DrawOrderKey(0, depth));
    }
    return keys;
}

Keys Swapped(Keys keys, std::size_t a, std::size_t b) {
    std::swap(keys[a], keys[b]);
    return keys;
}

Keys Reversed(Keys keys) {
    std::sort(keys.begin(), keys.end());
    std::reverse(keys.begin(), keys.end());
    return keys;
}

Keys WithOrder(Keys keys, std::size_t at, int sortingOrder) {
    keys[at] = DrawOrderKey(sortingOrder, 1.0f);
    return keys;
}

Keys AllEqual(int count) {
    return Keys(static_cast<std::size_t>(count), DrawOrderKey(0, 3.0f));
}

struct FramesCase {
    std::string name;
    std::vector<Keys> frames;
};

std::vector<FramesCase> Cases() {
    const Keys crowd = Crowd(300, 1);
    Keys drifted = crowd;  // everything moves a little: near neighbours pass each other
    std::mt19937 random(7);
    for (uint64_t& key : drifted) key += random() % 20000;
    Keys grown = crowd;
    grown.push_back(DrawOrderKey(0, -50.0f));
    Keys shrunk(crowd.begin() + 1, crowd.end());
    Keys tied = crowd;  // neighbours come to the same depth, so creation order decides
    for (std::size_t i = 0; i + 1 < tied.size(); i += 2) tied[i + 1] = tied[i];
    return {
        {"a still crowd", {crowd, crowd, crowd}},
        {"two renderers pass each other", {crowd, Swapped(crowd, 10, 11), Swapped(crowd, 10, 200)}},
        {"the crowd drifts", {crowd, drifted, crowd}},
        {"everything turns round", {crowd, Reversed(crowd), crowd}},
        {"the list grows and shrinks", {crowd, grown, shrunk, crowd}},
        {"ties come and go", {crowd, tied, crowd, tied}},
        {"a sorting order changes", {crowd, WithOrder(crowd, 5, -1), WithOrder(crowd, 5, 2), crowd}},
        {"all keys equal, then a crowd", {AllEqual(300), AllEqual(300), crowd}},
        {"a handful", {Crowd(5, 3), Reversed(Crowd(5, 3)), Crowd(5, 3)}},
        {"nothing to draw in between", {crowd, {}, crowd}},
        {"a new crowd of the same size", {crowd, Crowd(300, 2), Crowd(300, 3)}},
    };
}

TEST(DrawOrder, EveryFrameComesOutAsAStableSortByKey) {
    for (const FramesCase& test : Cases()) {
        SCOPED_TRACE(test.name);
        DrawOrder drawOrder;
        for (std::size_t frame = 0; frame < test.frames.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_EQ(SortedBy(drawOrder, test.frames[frame]), StableOrder(test.frames[frame]));
        }
    }
}

// Depth keys: the farther first, negative and positive depths, and minus zero with zero.
TEST(DrawOrder, KeysPutLowerSortingOrdersFirstThenTheFarther) {
    EXPECT_LT(DrawOrderKey(0, 10.0f), DrawOrderKey(0, 2.0f));
    EXPECT_LT(DrawOrderKey(0, 2.0f), DrawOrderKey(0, -3.0f));
    EXPECT_EQ(DrawOrderKey(0, -0.0f), DrawOrderKey(0, 0.0f));
    EXPECT_LT(DrawOrderKey(-1, -100.0f), DrawOrderKey(0, 100.0f));
    EXPECT_LT(DrawOrderKey(0, -100.0f), DrawOrderKey(1, 100.0f));
}

}  // namespace
}  // namespace engine::detail

// The order a camera draws what it sees in: sorting order, then farthest first, ties in
// the order the renderers come (their creation order), exactly what a stable sort by
// (order, depth) gives. A camera's view changes little from one frame to the next, so the
// order it drew in last is tried first and mended where things passed each other; a sort
// from scratch runs only when that takes more than a few steps per renderer.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace engine::detail {

// One renderer's place in the sort: its key (see DrawOrderKey) and its index, its place in
// the camera's list of what it sees.
struct SortItem {
    uint64_t key = 0;
    uint32_t index = 0;
};

// Sorting order, then farthest first, as one unsigned number, so that sorting compares and
// moves plain keys. Inline: the render pass makes one for every renderer of every frame.
[[nodiscard]] inline uint64_t DrawOrderKey(int sortingOrder, float depth) {
    const uint64_t order = static_cast<uint32_t>(sortingOrder) ^ 0x80000000u;  // negatives first
    // A float's bits, turned to grow with its value (adding zero makes -0 the same as 0),
    // then inverted: the farther the smaller.
    uint32_t bits = std::bit_cast<uint32_t>(depth + 0.0f);
    bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return order << 32 | static_cast<uint32_t>(~bits);
}

// A stable sort by key, `scratch` being the sort's other buffer (kept by the caller, since
// std::stable_sort asks the heap for one on every call). Gives the one of the two that
// holds the sorted items.
[[nodiscard]] std::vector<SortItem>& StableSortByKey(std::vector<SortItem>& items,
                                                     std::vector<SortItem>& scratch);

// One camera's draw order, kept from frame to frame.
class DrawOrder {
public:
    // `items` come with index i at place i. Gives them sorted by key, ties by index: in
    // `items` itself or in a buffer of the order's own, valid until the next sort.
    [[nodiscard]] const std::vector<SortItem>& Sort(std::vector<SortItem>& items);

private:
    // Lays the items out in the order kept from the last frame into the scratch buffer and
    // mends it by insertion while that stays cheap; false when there is no such order or
    // it took too many steps.
    [[nodiscard]] bool FollowKeptOrder(const std::vector<SortItem>& items);

    std::vector<uint32_t> m_kept;  // the indices in last frame's drawn order
    std::vector<SortItem> m_scratch;
};

}  // namespace engine::detail

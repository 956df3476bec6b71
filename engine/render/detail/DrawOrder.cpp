// Sorting a camera's renderers every frame. The sorted order by (key, index) is one order
// only, so whatever way the items get there (last frame's order mended, or a sort from
// scratch) the camera draws exactly what a stable sort gives.
#include "engine/render/detail/DrawOrder.h"

#include <array>
#include <utility>
#include <cstddef>

namespace engine::detail {
namespace {

// Before b in the draw order: the key, then the place in the camera's list.
bool Before(const SortItem& a, const SortItem& b) {
    return a.key < b.key || (a.key == b.key && a.index < b.index);
}

}  // namespace

// Least significant byte first, a counting pass per byte, skipping the bytes every key
// shares (the sorting orders, mostly): four passes over a crowded frame instead of a merge
// sort's comparisons. The bytes of the depth's half, which nearly always differ, are all
// counted in the one pass that looks for the bytes that differ; the sorting orders' bytes
// in a second pass, only when some differ. A few renderers go by insertion.
std::vector<SortItem>& StableSortByKey(std::vector<SortItem>& items, std::vector<SortItem>& scratch) {
    const std::size_t count = items.size();
    constexpr std::size_t kFewItems = 32;
    if (count <= kFewItems) {
        for (std::size_t i = 1; i < count; ++i) {
            const SortItem item = items[i];
            std::size_t j = i;
            for (; j > 0 && item.key < items[j - 1].key; --j) items[j] = items[j - 1];
            items[j] = item;
        }
        return items;
    }
    constexpr int kBytes = 8;
    std::array<std::array<uint32_t, 256>, kBytes> counts;
    for (int byte = 0; byte < 4; ++byte) counts[byte].fill(0);
    const uint64_t first = items[0].key;
    uint64_t varying = 0;  // the bits in which some key differs from the first
    for (const SortItem& item : items) {
        const uint64_t key = item.key;
        varying |= key ^ first;
        ++counts[0][key & 0xFF];
        ++counts[1][(key >> 8) & 0xFF];
        ++counts[2][(key >> 16) & 0xFF];
        ++counts[3][(key >> 24) & 0xFF];
    }
    if ((varying >> 32) != 0) {
        for (int byte = 4; byte < kBytes; ++byte) counts[byte].fill(0);
        for (const SortItem& item : items) {
            const uint64_t key = item.key;
            ++counts[4][(key >> 32) & 0xFF];
            ++counts[5][(key >> 40) & 0xFF];
            ++counts[6][(key >> 48) & 0xFF];
            ++counts[7][key >> 56];
        }
    }
    scratch.resize(count);
    // The buffers take turns, each staying with its owner, so that one camera's short list
    // never comes back as another's long one (which would have to grow).
    std::vector<SortItem>* from = &items;
    std::vector<SortItem>* to = &scratch;
    for (int byte = 0; byte < kBytes; ++byte) {
        const int shift = byte * 8;
        if (((varying >> shift) & 0xFF) == 0) continue;
        std::array<uint32_t, 256>& starts = counts[byte];
        uint32_t sum = 0;
        for (uint32_t& start : starts) {
            const uint32_t here = start;
            start = sum;
            sum += here;
        }
        SortItem* const out = to->data();
        for (const SortItem& item : *from) out[starts[(item.key >> shift) & 0xFF]++] = item;
        std::swap(from, to);
    }
    return *from;
}

const std::vector<SortItem>& DrawOrder::Sort(std::vector<SortItem>& items) {
    const std::vector<SortItem>& sorted =
        FollowKeptOrder(items) ? m_scratch : StableSortByKey(items, m_scratch);
    m_kept.resize(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) m_kept[i] = sorted[i].index;
    return sorted;
}

bool DrawOrder::FollowKeptOrder(const std::vector<SortItem>& items) {
    const std::size_t count = items.size();
    // The kept order is a permutation of the places of a list this long, so it can be
    // followed; whether it still holds is for the keys to say.
    if (count == 0 || m_kept.size() != count) return false;
    m_scratch.resize(count);
    SortItem* const out = m_scratch.data();
    // Each place an item moves up costs a step. A frame in which many things passed each
    // other is cheaper to sort from scratch.
    std::size_t stepsLeft = count;
    for (std::size_t i = 0; i < count; ++i) {
        const SortItem item = items[m_kept[i]];
        std::size_t j = i;
        for (; j > 0 && Before(item, out[j - 1]); --j) {
            if (stepsLeft == 0) return false;
            --stepsLeft;
            out[j] = out[j - 1];
        }
        out[j] = item;
    }
    return true;
}

}  // namespace engine::detail

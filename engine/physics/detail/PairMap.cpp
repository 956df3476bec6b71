// Linear probing with backward-shift deletion, so no tombstones pile up as pairs churn.
#include "engine/physics/detail/PairMap.h"

#include <cassert>
#include <utility>

namespace engine::detail {

// Keeps pairs in a table whose size is a power of two, so masking a hash gives a slot, and at most
// half full, so each probe run ends at an empty slot. Insert grows the table before placing a
// pair, and Erase closes the gap it makes, because Find stops at the first empty slot.
void PairMap::Insert(const Probe& probe, int value) {
    assert(value != kMissing);
    // An empty table grows here too; with 64 slots, the 33rd pair doubles it.
    if ((m_size + 1) * 2 > static_cast<int>(m_slots.size())) Grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = probe.hash & mask;
    while (m_slots[i].value != kMissing) {
        assert(m_slots[i].key != probe.key);
        i = (i + 1) & mask;
    }
    m_slots[i] = Slot{probe.key, value};
    ++m_size;
}

void PairMap::Erase(int first, int second) {
    if (m_slots.empty()) return;
    const std::uint64_t key = KeyOf(first, second);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = HomeOf(key);
    while (m_slots[hole].value != kMissing && m_slots[hole].key != key) hole = (hole + 1) & mask;
    if (m_slots[hole].value == kMissing) return;
    --m_size;
    // Pull later members of the probe run back into the hole when their home allows it.
    for (std::size_t next = (hole + 1) & mask; m_slots[next].value != kMissing; next = (next + 1) & mask) {
        const std::size_t home = HomeOf(m_slots[next].key);
        // An entry may move back only if its home is not after the hole. With the hole at 5 and
        // next at 7, home 5 moves but home 6 stays; the second case covers runs that wrap.
        const bool reachable = hole <= next ? (home <= hole || home > next) : (home <= hole && home > next);
        if (reachable) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = Slot{};
}

void PairMap::Grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    m_size = 0;
    for (const Slot& slot : old) {
        if (slot.value == kMissing) continue;
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = HomeOf(slot.key);
        while (m_slots[i].value != kMissing) i = (i + 1) & mask;
        m_slots[i] = slot;
        ++m_size;
    }
}

}  // namespace engine::detail

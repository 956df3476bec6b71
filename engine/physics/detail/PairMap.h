// Open-addressing map from a pair of proxy ids to a contact id. Contacts come and go
// every step, so this avoids a node allocation per pair; it only grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

class PairMap {
public:
    static constexpr int kMissing = -1;

    // A pair's key and hash, worked out once for its prefetch, lookup and insertion: the
    // pair pass asks all three of every pair it meets.
    struct Probe {
        std::uint64_t key = 0;
        std::uint64_t hash = 0;
    };
    [[nodiscard]] static Probe ProbeOf(int first, int second) {
        const std::uint64_t key = KeyOf(first, second);
        return {key, HashOf(key)};
    }

    [[nodiscard]] int Find(const Probe& probe) const {
        if (m_slots.empty()) return kMissing;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = probe.hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.value == kMissing) return kMissing;
            if (slot.key == probe.key) return slot.value;
        }
    }
    // Starts loading the slot where Find will begin looking for the pair.
    void Prefetch(const Probe& probe) const {
        if (!m_slots.empty()) __builtin_prefetch(&m_slots[probe.hash & (m_slots.size() - 1)]);
    }
    // The pair must not be in the map yet.
    void Insert(const Probe& probe, int value);
    void Erase(int first, int second);
    [[nodiscard]] int GetSize() const { return m_size; }

private:
    struct Slot {
        std::uint64_t key = 0;
        int value = kMissing;  // kMissing marks an empty slot
    };
    static std::uint64_t KeyOf(int first, int second) {
        if (first > second) std::swap(first, second);
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(first)) << 32) |
               static_cast<std::uint32_t>(second);
    }
    static std::uint64_t HashOf(std::uint64_t key) {
        // splitmix64 finaliser: neighbouring ids spread over the table.
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ULL;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebULL;
        key ^= key >> 31;
        return key;
    }
    [[nodiscard]] std::size_t HomeOf(std::uint64_t key) const { return HashOf(key) & (m_slots.size() - 1); }
    void Grow();

    std::vector<Slot> m_slots;
    int m_size = 0;
};

}  // namespace engine::detail

// Open-addressing map from a pair of proxy ids to a contact id. Contacts come and go
// every step, so this avoids a node allocation per pair; it only grows.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::detail {

class PairMap {
public:
    static constexpr int kMissing = -1;

    [[nodiscard]] int Find(int first, int second) const;
    // Starts loading the slot where Find will begin looking for the pair.
    void Prefetch(int first, int second) const;
    // The pair must not be in the map yet.
    void Insert(int first, int second, int value);
    void Erase(int first, int second);
    [[nodiscard]] int GetSize() const { return m_size; }

private:
    struct Slot {
        std::uint64_t key = 0;
        int value = kMissing;  // kMissing marks an empty slot
    };
    static std::uint64_t KeyOf(int first, int second);
    [[nodiscard]] std::size_t HomeOf(std::uint64_t key) const;
    void Grow();

    std::vector<Slot> m_slots;
    int m_size = 0;
};

}  // namespace engine::detail

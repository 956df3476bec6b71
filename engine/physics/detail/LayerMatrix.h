// Which object layers may touch: 32 layers, every pair allowed until told otherwise.
#pragma once

#include <array>
#include <cstdint>

namespace engine::detail {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix() { m_masks.fill(~0u); }

    // Layers outside [0, 32) collide with everything and cannot be changed.
    [[nodiscard]] bool Collide(int a, int b) const {
        if (!IsLayer(a) || !IsLayer(b)) return true;
        return (m_masks[a] >> b) & 1u;
    }
    // Collide(a, b) is (MaskOf(a) & BitOf(b)) != 0, so the pair pass can test a proxy
    // against many at once. Layers outside the range share one extra bit that every mask
    // holds, and their own mask holds every bit.
    static constexpr std::uint64_t kOutsideBit = 1ull << kLayerCount;
    [[nodiscard]] std::uint64_t MaskOf(int layer) const {
        return IsLayer(layer) ? (m_masks[layer] | kOutsideBit) : ~0ull;
    }
    [[nodiscard]] static int ShiftOf(int layer) { return IsLayer(layer) ? layer : kLayerCount; }
    [[nodiscard]] static std::uint64_t BitOf(int layer) { return 1ull << ShiftOf(layer); }
    void Set(int a, int b, bool collide) {
        if (!IsLayer(a) || !IsLayer(b)) return;
        if (collide) {
            m_masks[a] |= 1u << b;
            m_masks[b] |= 1u << a;
        } else {
            m_masks[a] &= ~(1u << b);
            m_masks[b] &= ~(1u << a);
        }
    }

private:
    static bool IsLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
    std::array<std::uint32_t, kLayerCount> m_masks{};
};

}  // namespace engine::detail

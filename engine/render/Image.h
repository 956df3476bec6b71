// An RGBA8 picture in memory: what the software renderer draws into, what textures hold
// and what PNG files load into. Pixel (0, 0) is the bottom-left corner, y grows upwards,
// like screen space; rows are stored top row first, as image files keep them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Image {
public:
    Image() = default;
    // A width x height picture filled with `fill`; a non-positive size gives an empty image.
    Image(int width, int height, Color32 fill = Color32{0, 0, 0, 0});

    [[nodiscard]] int GetWidth() const { return m_width; }
    [[nodiscard]] int GetHeight() const { return m_height; }
    [[nodiscard]] bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    [[nodiscard]] Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);

    // Raw RGBA bytes, top row first (4 * width bytes per row).
    [[nodiscard]] std::span<const uint8_t> GetBytes() const { return m_bytes; }
    [[nodiscard]] std::span<uint8_t> GetMutableBytes() { return m_bytes; }
    // Byte offset of pixel (x, y) in GetBytes(); the pixel must be inside the image.
    [[nodiscard]] size_t OffsetOf(int x, int y) const {
        return (static_cast<size_t>(m_height - 1 - y) * static_cast<size_t>(m_width) +
                static_cast<size_t>(x)) *
               4;
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine

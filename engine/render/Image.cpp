// RGBA8 picture storage: bounds-checked pixel access and fills.
#include "engine/render/Image.h"

namespace engine {

// A non-positive size returns early, leaving both sides 0 and no bytes, so Contains rejects all
// coordinates.
Image::Image(int width, int height, Color32 fill) {
    if (width <= 0 || height <= 0) return;
    m_width = width;
    m_height = height;
    // Widening to size_t before multiplying keeps a large product from overflowing int.
    m_bytes.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    Fill(fill);
}

Color32 Image::GetPixel(int x, int y) const {
    if (!Contains(x, y)) return Color32{0, 0, 0, 0};
    const uint8_t* p = &m_bytes[OffsetOf(x, y)];
    return Color32{p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 color) {
    if (!Contains(x, y)) return;
    uint8_t* p = &m_bytes[OffsetOf(x, y)];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Image::Fill(Color32 color) {
    // Starting at index 0 and stepping by four touches whole pixels only; an empty image skips the
    // loop.
    for (size_t i = 0; i + 3 < m_bytes.size(); i += 4) {
        m_bytes[i] = color.r;
        m_bytes[i + 1] = color.g;
        m_bytes[i + 2] = color.b;
        m_bytes[i + 3] = color.a;
    }
}

}  // namespace engine

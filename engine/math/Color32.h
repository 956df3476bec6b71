// Colour as four bytes, the packed form of images and vertex colours.
// Color converts to and from it (Color::ToColor32, Color(Color32)).
#pragma once

#include <cstdint>

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}

    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine

// Paints one picture of the house ad's clip in RGB: a vertical gradient, a gold band
// that fills as the clip runs and the seconds left as large block digits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct ClipLook {
    int width = 540;
    int height = 960;
    int framesPerSecond = 30;
    int seconds = 5;
    std::array<uint8_t, 3> top{};
    std::array<uint8_t, 3> bottom{};
    std::array<uint8_t, 3> accent{};
    std::array<uint8_t, 3> digit{};
};

// `rgb` is width x height x 3 bytes, top row first.
void PaintClipFrame(const ClipLook& look, int frame, std::vector<uint8_t>& rgb);

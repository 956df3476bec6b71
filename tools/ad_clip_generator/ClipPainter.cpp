/*
 * Draws one frame from back to front into the caller's buffer: gradient rows, then the progress
 * band, then the digit, each laid over what is already there. The gradient rows, the band and the
 * digit's strokes all go through FillRect, which clips to the picture, so a rectangle may reach
 * outside it. Nothing is kept between calls, so frames can be painted in any order.
 */
#include "tools/ad_clip_generator/ClipPainter.h"

#include <algorithm>

namespace {

// Seven segments per digit: a, b, c, d, e, f, g.
constexpr std::array<uint8_t, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void FillRect(const ClipLook& look, std::vector<uint8_t>& rgb, int x0, int y0, int x1, int y1,
              const std::array<uint8_t, 3>& color) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, look.width), y1 = std::min(y1, look.height);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            uint8_t* pixel = &rgb[(static_cast<size_t>(y) * look.width + x) * 3];
            pixel[0] = color[0], pixel[1] = color[1], pixel[2] = color[2];
        }
    }
}

// The digit fills a box `size` wide and twice as tall, with strokes a fifth of `size` thick. Only
// the last decimal digit is drawn, so 12 shows as 2.
void PaintDigit(const ClipLook& look, std::vector<uint8_t>& rgb, int digit, int left, int top, int size) {
    const int thick = size / 5;
    const int half = size;
    const uint8_t on = kSegments[static_cast<size_t>(digit % 10)];
    const int right = left + size;
    const int middle = top + half;
    const int bottom = top + 2 * half;
    const auto& c = look.digit;
    if (on & 0x01) FillRect(look, rgb, left, top, right, top + thick, c);
    if (on & 0x02) FillRect(look, rgb, right - thick, top, right, middle, c);
    if (on & 0x04) FillRect(look, rgb, right - thick, middle, right, bottom, c);
    if (on & 0x08) FillRect(look, rgb, left, bottom - thick, right, bottom, c);
    if (on & 0x10) FillRect(look, rgb, left, middle, left + thick, bottom, c);
    if (on & 0x20) FillRect(look, rgb, left, top, left + thick, middle, c);
    // The two halves add up to the full thickness even when it is odd: 5 gives 2 above the middle
    // and 3 below.
    if (on & 0x40) FillRect(look, rgb, left, middle - thick / 2, right, middle + thick - thick / 2, c);
}

}  // namespace

void PaintClipFrame(const ClipLook& look, int frame, std::vector<uint8_t>& rgb) {
    rgb.resize(static_cast<size_t>(look.width) * look.height * 3);
    for (int y = 0; y < look.height; ++y) {
        // Runs from 0 on the first row to exactly 256 on the last, so both end colours are met
        // exactly. The max keeps a one-row picture from dividing by zero.
        const int t = y * 256 / std::max(look.height - 1, 1);
        std::array<uint8_t, 3> row{};
        for (size_t i = 0; i < 3; ++i)
            row[i] = static_cast<uint8_t>((look.top[i] * (256 - t) + look.bottom[i] * t) >> 8);
        FillRect(look, rgb, 0, y, look.width, y + 1, row);
    }
    const int total = look.framesPerSecond * look.seconds;
    // The band fills from left to right over the clip's length.
    const int bandTop = look.height * 3 / 4;
    // Counting the current frame makes the last one reach the right edge: with 540 pixels and 150
    // frames, frame 0 fills 3 pixels and frame 149 all 540.
    FillRect(look, rgb, 0, bandTop, look.width * (frame + 1) / std::max(total, 1), bandTop + look.height / 24,
             look.accent);
    // With 30 frames a second and 5 seconds, frames 0 to 29 show 5 and the last second shows 1; 0
    // is not reached within the clip.
    const int secondsLeft = look.seconds - frame / look.framesPerSecond;
    const int size = look.width / 3;
    PaintDigit(look, rgb, secondsLeft, (look.width - size) / 2, look.height / 3 - size, size);
}

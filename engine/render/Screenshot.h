// Offscreen pictures of the current frame: every camera and overlay drawn by the
// software renderer at the screen's size, for the headless runner's screenshots and for
// tests that look at what the game shows.
#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace engine {

class Screenshot {
public:
    // The frame at Screen::Width() x Screen::Height().
    [[nodiscard]] static Image Capture();
    // The frame on a surface of another size (cameras fit their views to it).
    [[nodiscard]] static Image Capture(int width, int height);
    // Capture() written as PNG (parent folders created); false after a log line.
    static bool Save(const std::filesystem::path& file);
};

}  // namespace engine

// The desktop runner: a resizable portrait window showing the 1080 x 1920 design scaled
// to fit (letterboxed), the left mouse button as the touch pointer, the real clock capped
// at the target frame rate, minimise and restore as pause and resume (preferences saved
// on pause and at the end), close as quit, sound through SDL2_mixer.
#pragma once

#include <functional>
#include <memory>

#include "framework/ProductInfo.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine {
class SdlRenderDevice;
}

struct DesktopOptions {
    int windowWidth = 540;  // pixels of the window at start
    int windowHeight = 960;
    int designWidth = ProductInfo::DesignWidth;  // the screen the game sees, whatever the window's size
    int designHeight = ProductInfo::DesignHeight;
    int defaultFrameRate = 60;  // when the game asks for no particular rate
};

class DesktopRunner {
public:
    explicit DesktopRunner(DesktopOptions options = {});
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Opens the window and its renderer; false after a message when there is no display.
    [[nodiscard]] bool Open();
    // Runs frames until the window closes or the game quits. `startGame` runs once, after
    // the engine's systems are in place and before the first frame; `afterFrame` after
    // every frame.
    void Run(const std::function<void()>& startGame, const std::function<void()>& afterFrame = {});

private:
    void HandleEvent(const SDL_Event& event);
    void WaitForNextFrame();

    DesktopOptions m_options;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<engine::SdlRenderDevice> m_device;
    bool m_minimised = false;
    unsigned long long m_nextFrame = 0;  // performance-counter ticks
};

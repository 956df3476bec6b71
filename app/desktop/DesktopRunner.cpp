// Window, event pump and frame pacing. The renderer's logical size is the design size,
// so SDL letterboxes the picture and hands mouse positions over in design pixels; only
// the y axis needs turning round for screen space.
#include "app/desktop/DesktopRunner.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "app/desktop/SdlKeyMap.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderPipeline.h"
#include "platform/ads/AdFront.h"
#include "platform/ads/MediationSdk.h"
#include "engine/render/sdl/SdlRenderDevice.h"

using namespace engine;

DesktopRunner::DesktopRunner(DesktopOptions options) : m_options(options) {}

// Teardown runs opposite to Open: the device was built on the renderer and the renderer on the
// window, so each goes before what it stands on. The null checks cover an Open that stopped
// halfway.
DesktopRunner::~DesktopRunner() {
    m_device.reset();
    if (m_renderer != nullptr) SDL_DestroyRenderer(m_renderer);
    if (m_window != nullptr) SDL_DestroyWindow(m_window);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Each step that fails returns at once and leaves what was already made in the members, where the
// destructor finds it. Run uses m_device without a check, so it may only follow an Open that
// returned true.
bool DesktopRunner::Open() {
    // Without a display SDL may still start a driver that draws nowhere; only an explicit
    // SDL_VIDEODRIVER choice (a smoke test on "dummy") opens a window then.
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
    if (!hasDisplay && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        Log::Error("Desktop: no display (DISPLAY and WAYLAND_DISPLAY are unset)");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Desktop: no display to open a window on ({})", SDL_GetError());
        return false;
    }
    m_window = SDL_CreateWindow(std::string(Application::ProductName()).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, m_options.windowWidth, m_options.windowHeight,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window == nullptr) {
        Log::Error("Desktop: cannot open the window ({})", SDL_GetError());
        return false;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the device can
    // make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Vsync is not asked for; WaitForNextFrame does the pacing.
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (m_renderer == nullptr) {
        Log::Warning("Desktop: no accelerated renderer ({}); drawing in software", SDL_GetError());
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (m_renderer == nullptr) {
        Log::Error("Desktop: cannot create a renderer ({})", SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(m_renderer, m_options.designWidth, m_options.designHeight);
    m_device = std::make_unique<SdlRenderDevice>(m_renderer);
    return true;
}

// The clock, resolution, audio factory, input and render device are set before startGame, because
// the first scene may already use them. The loop then handles events, makes one frame and waits,
// until a quit is requested.
void DesktopRunner::Run(const std::function<void()>& startGame, const std::function<void()>& afterFrame) {
    Engine& engine = Engine::Get();
    engine.SetClock(std::make_unique<RealClock>());
    Screen::SetResolution(m_options.designWidth, m_options.designHeight);
    AudioSystem::SetDeviceFactory([] { return std::make_unique<SdlAudioDevice>(); });
    InputSystem::Get();
    // The pipeline gets a plain pointer; the runner still owns the device.
    RenderPipeline::Install().SetDevice(m_device.get());
    if (startGame) startGame();

    // Read after startGame, so that loading time does not count against the first frame.
    m_nextFrame = SDL_GetPerformanceCounter();
    while (!Application::IsQuitRequested()) {
        SDL_Event event;
        // A minimised window neither ticks nor draws. SDL_WaitEvent returns 0 on an error and
        // leaves no event to handle, and one event per pass lets the loop test for a quit or a
        // restore after each.
        if (m_minimised) {
            // Paused: sleep until the window comes back or closes.
            if (SDL_WaitEvent(&event) != 0) HandleEvent(event);
            // Moves the deadline along, or the whole pause would look like one very late frame.
            m_nextFrame = SDL_GetPerformanceCounter();
            continue;
        }
        while (SDL_PollEvent(&event) != 0) HandleEvent(event);
        // A quit among the events just handled ends the loop without one more frame.
        if (Application::IsQuitRequested()) break;
        m_device->BeginFrame();
        // An ad in front stands in for the game, as a phone's ad activity does.
        const int rate = Application::TargetFrameRate();
        // The ad is stepped by the length of one frame: a target rate of 30 gives 1/30 s, no
        // target gives 1/60 s. While it is in front the engine does not tick and afterFrame is not
        // called, so the picture has to be asked for here.
        if (platform::ads::StepAdInFront(rate > 0 ? 1.0 / rate : 1.0 / 60.0)) {
            RenderPipeline::RenderFrame(*m_device);
        } else {
            engine.Tick();
            if (afterFrame) afterFrame();
        }
        m_device->Present();
        WaitForNextFrame();
    }
    // Ends the loan of the device, which the destructor will free.
    RenderPipeline::Install().SetDevice(nullptr);
    platform::ads::ShutdownMediationSdk();  // its thread queues into the engine's world
    engine.Shutdown();
    // The phone saves preferences when the game goes away; so does the desktop.
    Prefs::Save();
}

// Reached from both the waiting and the polling branch of Run. The mouse is pointer 0 throughout,
// and mouse events that SDL makes up from touches (SDL_TOUCH_MOUSEID) are ignored.
void DesktopRunner::HandleEvent(const SDL_Event& event) {
    const auto screenY = [this](int y) {
        return InputFeed::FlipY(static_cast<float>(y), static_cast<float>(m_options.designHeight));
    };
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Guarded so that a repeated minimise event does not pause the game twice.
                    if (!m_minimised) {
                        Application::NotifyPause(true);
                        Prefs::Save();  // as the phone does when the game goes to the background
                    }
                    m_minimised = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    // Several of these events can follow one restore, and SHOWN can come without a
                    // minimise before it; the flag lets one resume through per pause.
                    if (m_minimised) Application::NotifyPause(false);
                    m_minimised = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    Application::NotifyFocus(false);
                    // The button may be released over another window, so the press is cancelled
                    // here rather than left held.
                    InputFeed::PointerCancel(0);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                // An ad in front takes the press, and the game's input does not hear of it.
                if (auto* front = platform::ads::AdFront::Active()) {
                    front->Tap({static_cast<float>(event.button.x), screenY(event.button.y)},
                               m_options.designWidth, m_options.designHeight);
                    break;
                }
                InputFeed::PointerDown(0, static_cast<float>(event.button.x), screenY(event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                InputFeed::PointerUp(0, static_cast<float>(event.button.x), screenY(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                InputFeed::PointerMove(0, static_cast<float>(event.motion.x), screenY(event.motion.y));
            }
            break;
        case SDL_KEYDOWN:
            // SDL repeats key-down events while a key is held; only the first one is a press.
            if (event.key.repeat == 0) {
                if (auto key = KeyCodeFromSdl(event.key.keysym.sym)) InputFeed::KeyDown(*key);
            }
            break;
        case SDL_KEYUP:
            if (auto key = KeyCodeFromSdl(event.key.keysym.sym)) InputFeed::KeyUp(*key);
            break;
        default:
            break;
    }
}

// Keeps an absolute deadline that moves on by one period per frame, so small errors in the sleep
// do not add up. At 1,000,000,000 ticks a second and 60 frames, a period is 16,666,666 ticks.
void DesktopRunner::WaitForNextFrame() {
    const int rate =
        Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : m_options.defaultFrameRate;
    const unsigned long long frequency = SDL_GetPerformanceFrequency();
    // The floor of 1 keeps a zero or negative default rate from dividing by zero.
    m_nextFrame += frequency / static_cast<unsigned long long>(std::max(rate, 1));
    const unsigned long long now = SDL_GetPerformanceCounter();
    if (now >= m_nextFrame) {
        // Running late: start pacing again from now rather than rushing to catch up.
        m_nextFrame = now;
        return;
    }
    // The check above leaves m_nextFrame ahead of now, so the unsigned difference cannot wrap. It
    // rounds down: 12,666,666 ticks left at that frequency sleep 12 ms, and the fixed deadline
    // makes up the rest in the next wait.
    const unsigned long long waitMs = (m_nextFrame - now) * 1000 / frequency;
    if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
}

// The screen the game draws on, as the runner reports it (1080 x 1920 headless by
// default), and whether it may dim while the game runs.
#pragma once

namespace engine {

class Screen {
public:
    static constexpr int kNeverSleep = -1;     // sleep time-out: keep the screen on
    static constexpr int kSystemSetting = -2;  // sleep time-out: the platform decides

    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // Set by the runner when the window or surface is sized; non-positive sizes are refused.
    static void SetResolution(int width, int height);

    [[nodiscard]] static int SleepTimeout();
    static void SetSleepTimeout(int timeout);  // seconds, or kNeverSleep / kSystemSetting
};

}  // namespace engine

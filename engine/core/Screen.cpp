// Screen facts kept for the runner and the game.
#include "engine/core/Screen.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// These values hold until the first accepted SetResolution.
int g_width = 1080;
int g_height = 1920;
int g_sleepTimeout = Screen::kSystemSetting;
}  // namespace

int Screen::Width() {
    return g_width;
}
int Screen::Height() {
    return g_height;
}

void Screen::SetResolution(int width, int height) {
    // One bad side refuses the pair: 0 x 1920 changes neither value.
    if (width <= 0 || height <= 0) {
        Log::Error("Screen size {} x {} refused; kept {} x {}", width, height, g_width, g_height);
        return;
    }
    g_width = width;
    g_height = height;
}

int Screen::SleepTimeout() {
    return g_sleepTimeout;
}
// Stored as given, without a range check; this code only keeps the value for SleepTimeout to
// return.
void Screen::SetSleepTimeout(int timeout) {
    g_sleepTimeout = timeout;
}

}  // namespace engine

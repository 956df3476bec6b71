// Wiring, not state: the doors stay installed across world resets.
#include "screens/ScreenServiceHooks.h"

ScreenServiceHooks& ScreenServiceHooks::Current() {
    static ScreenServiceHooks hooks;
    return hooks;
}

void ScreenServiceHooks::Clear() {
    Current() = ScreenServiceHooks{};
}

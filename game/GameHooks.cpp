// Wiring, not state: the doors stay installed across world resets.
#include "game/GameHooks.h"

GameHooks& GameHooks::Current() {
    static GameHooks hooks;
    return hooks;
}

void GameHooks::Clear() {
    Current() = GameHooks{};
}

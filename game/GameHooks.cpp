// One function-local store, so a hook set from another file's static initialisation is
// never overwritten by this file's own.
#include "game/GameHooks.h"

GameHooks& GameHooks::Current() {
    static GameHooks hooks;
    return hooks;
}

void GameHooks::Clear() {
    Current() = GameHooks{};
}

// SDL key codes to the engine's keys; keys the game does not know map to nothing.
#pragma once

#include <optional>

#include <SDL.h>

#include "engine/input/KeyCode.h"

[[nodiscard]] std::optional<engine::KeyCode> KeyCodeFromSdl(SDL_Keycode key);

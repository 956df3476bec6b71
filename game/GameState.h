// The states of a run; boxed as the payload of "OnRefreshGameState".
#pragma once

#include <string>

enum class GameState { Loading = 0, PrepareGame = 1, Game = 2, End = 3, ReviveGame = 4 };

// "Loading", "PrepareGame", ...; the number for a value outside the list.
[[nodiscard]] std::string GameStateName(GameState state);

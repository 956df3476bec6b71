// Names of the run states, for the state log line and the runner's summary.
#include "game/GameState.h"

std::string GameStateName(GameState state) {
    switch (state) {
        case GameState::Loading:
            return "Loading";
        case GameState::PrepareGame:
            return "PrepareGame";
        case GameState::Game:
            return "Game";
        case GameState::End:
            return "End";
        case GameState::ReviveGame:
            return "ReviveGame";
    }
    return std::to_string(static_cast<int>(state));
}

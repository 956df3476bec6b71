// Keeps its object across scene loads.
#include "game/Game.h"

#include "engine/core/Object.h"

void Game::Awake() {
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

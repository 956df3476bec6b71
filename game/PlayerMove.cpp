/*
 * Feeds the knob's value to the controller each frame, once both exist.
 */
#include "game/PlayerMove.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

void PlayerMove::Update() {
    if (!ak || !cc) return;
    const engine::Vector2 knob = ak->GetValue();
    cc->Move(engine::Vector3(knob.x, 0.0f, knob.y));
}

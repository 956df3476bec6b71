/*
 * Scaling by the frame's time keeps the speed even: 0.02 seconds turn 0.3 degrees.
 */
#include "game/EoleTurn.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void EoleTurn::Update() {
    GetTransform()->Rotate(Vector3(1.0f, 0.0f, 0.0f), kDegreesPerSecond * Time::DeltaTime(), Space::Self);
}

/*
 * Picks a stick's movement vector and turns its direction and angle, by half a turn or to a given
 * heading.
 */
#include "game/JoyData.h"

#include <cmath>

#include "framework/MathUtils.h"

using namespace engine;

Vector3 JoyData::MoveDirection() const {
    return _moveDirection != Vector3::Zero() ? _moveDirection : direction;
}

void JoyData::Revert() {
    direction = -direction;
    // 270 becomes 450 and so 90; -270 becomes -90.
    angle = std::fmod(angle + 180.0f, 360.0f);
}

void JoyData::UpdateDirectionByAngle(float newAngle) {
    angle = newAngle;
    direction.x = MathUtils::Sin(newAngle);
    direction.z = MathUtils::Cos(newAngle);
}

// What a stick tells its listeners: its name, the move direction on the ground plane and
// the finger's distance. Handlers get a copy.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

struct JoyData {
    std::string name;           // "MoveJoy" for the move stick; handlers test it
    engine::Vector3 direction;  // (x, 0, z): screen right and screen up of the drag; zero in the dead zone
    engine::Vector3 _moveDirection;  // an alternative movement vector; the move stick leaves it zero
    float angle = 0.0f;              // degrees; set only by UpdateDirectionByAngle
    float length = 0.0f;             // finger distance from the base, clamped to the maximum radius
    int32_t type = 0;
    std::string action;

    // `_moveDirection` unless it is (approximately) zero, else `direction`.
    [[nodiscard]] engine::Vector3 MoveDirection() const;
    // The opposite direction, and the angle half a turn on (its remainder keeps the sign).
    void Revert();
    // direction.x := sin, direction.z := cos of the angle in degrees; y kept.
    void UpdateDirectionByAngle(float angle);
};

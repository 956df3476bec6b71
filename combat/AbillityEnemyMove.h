// A monster's walking ability: heads for a point `radius` from the hero at a random
// angle, picking a new angle on every hero volley and when it walks out of the view.
#pragma once

#include <any>
#include <cstdint>

#include "combat/BaseAbillity.h"

class AbillityEnemyMove : public BaseAbillity {
public:
    static constexpr float kMinStep = 0.1f;  // shorter flat distances to the goal are not walked

    void Action() override;
    // Removes the walking step and the state callback.
    void Reset() override;
    // Stops listening for volleys and removes the walking step.
    void Dispose() override;

    float angle = 0.0f;  // degrees around the hero; x = cos, z = sin
    float radius = 10.0f;

private:
    void OnFixedUpdate();
    void OnStateChanged(int32_t state);
    void OnChangePosition(const std::any& data);
};

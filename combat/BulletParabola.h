// A bullet that flies in an arc: up at launch, level at half its flight time, and back at
// the launch height range away, where it ends; it pitches along the arc.
#pragma once

#include "combat/BaseBullet.h"

class BulletParabola : public BaseBullet {
public:
    static constexpr float g = 9.8f;

    float angle = 0.0f;       // launch pitch, degrees
    float angleSpeed = 0.0f;  // degrees per second
    float verticalSpeed = 0.0f;
    float time = 0.0f;
    engine::Vector3 _destPos;

    void Action() override;

protected:
    void Update() override;

private:
    void SetPitch(float pitch);
};

ENGINE_COMPONENT(BulletParabola, BaseBullet);

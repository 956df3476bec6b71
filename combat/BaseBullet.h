// The bullet component on a pooled bullet object: launched by an attack skill with its
// harm, speed, range, source and direction, it flies by itself each frame and goes back
// to the object pool when its flight ends, when it touches a wall, or when the side it
// hits takes it. Its side is its object tag ("Player_bullet" / "Enemy_bullet"); the
// bullet itself reacts only to walls and trees.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class BaseBullet : public engine::Behaviour {
public:
    static constexpr const char* kExplodingWeapon = "20";  // its bullets end in "baozha"
    static constexpr const char* kExplosionEffect = "baozha";
    static constexpr const char* kTreeEffect = "bengyezi";
    static constexpr float kEffectLife = 1.0f;

    float speed = 25.0f;
    engine::Vector3 srcPosition;
    engine::Vector3 direction;
    float range = 30.0f;
    int32_t harm = 0;
    bool IsCret = false;
    std::string BulletCfgID;
    float _flyTime = 0.0f;
    bool _isAction = false;
    bool _isCloseParticle = false;

    virtual void Init() { _isAction = false; }
    // Launch from srcPosition toward direction; a bullet without speed ends at once.
    virtual void Action();
    // Hand-back to the pool; once per flight.
    virtual void Terminus();
    // Ends the bullet (Terminus).
    virtual void Dispose() { Terminus(); }
    // Switches off every active particle object below parent, depth first.
    static void CloseParticle(engine::Transform* parent);

    // v divided by its length, or zero when the length is at most 0.00001.
    static engine::Vector3 SafeNormalise(engine::Vector3 v);

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The shared part of a launch: placed, faced toward its end, flight time set.
    void Launch();
};

ENGINE_COMPONENT(BaseBullet, engine::Behaviour, speed, range);

/*
 * Flies a bullet along a ballistic arc. Action solves the launch from the flight time and speed,
 * and Update then integrates position and pitch each frame until the bullet drops below _destPos.
 */
#include "combat/BulletParabola.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;
}

void BulletParabola::SetPitch(float pitch) {
    Transform* self = GetTransform();
    const Vector3 euler = self->GetEulerAngles();
    self->SetEulerAngles(Vector3{pitch, euler.y, euler.z});
}

// Launch goes first, since the arc is built from _flyTime. With _flyTime 2 and speed 10, half is
// 1, verticalSpeed 9.8, angle about 44.4 and angleSpeed 44.4 degrees per second.
void BulletParabola::Action() {
    Launch();
    if (speed <= 0.0f) {
        Dispose();
        return;
    }
    time = 0.0f;
    const float half = _flyTime * 0.5f;
    verticalSpeed = half * g;
    _destPos = srcPosition + SafeNormalise(direction) * range;
    // Turn before pitching: SetPitch keeps the yaw set here.
    if ((_destPos - srcPosition).SqrMagnitude() > 0.0f) GetTransform()->LookAt(_destPos);
    angle = std::atan(verticalSpeed / speed) * kRadToDeg;
    SetPitch(-angle);
    angleSpeed = half > 0.0f ? angle / half : 0.0f;
}

void BulletParabola::Update() {
    if (!_isAction) return;
    Transform* self = GetTransform();
    if (self->GetPosition().y < _destPos.y) {
        Dispose();
        return;
    }
    const float delta = Time::DeltaTime();
    time += delta;
    const Vector3 flat = SafeNormalise(direction) * (speed * delta);
    const float rise = (verticalSpeed - g * time) * delta;
    self->SetPosition(self->GetPosition() + flat + Vector3{0.0f, rise, 0.0f});
    SetPitch(angleSpeed * time - angle);
}

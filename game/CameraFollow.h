// The scrolling camera rig: the main camera's parent moves forward along +z once per
// fixed step of play (driven by the run controller), stops and starts on events, and
// can be told to stop by itself after a further distance.
#pragma once

#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

class CameraFollow : public engine::Behaviour {
public:
    static constexpr float kSpeedAfterStopDistance = 5.0f;

    float MapSpeed = 2.8f;      // units per second of scroll
    bool stop = false;          // while set the rig does not move
    float EndDistance = -1.0f;  // moveDistance at which the rig stops by itself; <= 0: none
    float MapSpeedAtferJiubao = kSpeedAfterStopDistance;
    float _lastMapSpeed = 0.0f;  // the start speed, restored by every reset
    float moveDistance = 0.0f;   // total distance moved since the rig started; never reset
    engine::Vector3 lastPosition;

    // The fixed-step entry of the run controller. Overridable so that the run's order
    // can be observed.
    virtual void CameraFixedUpdate();
    [[nodiscard]] bool IsStop() const { return stop; }
    [[nodiscard]] bool IsFastSpeed() const { return false; }
    // Back to (0, 12.7, -18), running at the start speed with no end.
    virtual void Reset();

    void MapMove();
    void MapMoveSelf(float moveDis);

    void EventStartCamera(const std::any& data);
    void EventStopCamera(const std::any& data);
    // The payload (a real d) runs the rig on (also when stopped) and stops it d further,
    // at the faster speed.
    void EventStopCameraDistance(const std::any& data);
    void OnCameraReset(const std::any& data);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_listening = false;
};

ENGINE_COMPONENT(CameraFollow, engine::Behaviour, MapSpeed, EndDistance, MapSpeedAtferJiubao);

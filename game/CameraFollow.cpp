// The rig's scroll step and its events.
#include "game/CameraFollow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"

using namespace engine;

namespace {

// World position that Reset puts the rig back to.
constexpr Vector3 kStartPosition{0.0f, 12.7f, -18.0f};

}  // namespace

void CameraFollow::Start() {
    EventManager& events = EventManager::Instance();
    events.AddListener(EventConfig::EVENT_START_CAMERA, {this, &CameraFollow::EventStartCamera});
    events.AddListener(EventConfig::EVENT_STOP_CAMERA, {this, &CameraFollow::EventStopCamera});
    events.AddListener(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE,
                       {this, &CameraFollow::EventStopCameraDistance});
    events.AddListener(EventConfig::EVENT_CAMERA_RESET, {this, &CameraFollow::OnCameraReset});
    // Tells OnDestroy that there are listeners to remove; a rig destroyed before its Start has
    // none.
    m_listening = true;
    // Taken before a stop-by-distance event can replace MapSpeed, so that Reset has the scene's
    // own speed to go back to.
    _lastMapSpeed = MapSpeed;
}

void CameraFollow::OnDestroy() {
    if (!m_listening) return;
    EventManager& events = EventManager::Instance();
    // The removals mirror the four registrations in Start; an event added there needs its line
    // here, or the manager keeps a listener to a destroyed rig.
    events.RemoveListener(EventConfig::EVENT_START_CAMERA, {this, &CameraFollow::EventStartCamera});
    events.RemoveListener(EventConfig::EVENT_STOP_CAMERA, {this, &CameraFollow::EventStopCamera});
    events.RemoveListener(EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE,
                          {this, &CameraFollow::EventStopCameraDistance});
    events.RemoveListener(EventConfig::EVENT_CAMERA_RESET, {this, &CameraFollow::OnCameraReset});
    m_listening = false;
}

void CameraFollow::CameraFixedUpdate() {
    MapMove();
}

void CameraFollow::MapMove() {
    if (stop) return;
    // Where the rig stood before this step; a stopped rig leaves the value as it was.
    lastPosition = GetTransform()->GetPosition();
    // Called inside the fixed step, where the delta is the step itself: MapSpeed units a
    // second whatever the frame rate (the smoothed frame delta would scale it with it).
    MapMoveSelf(Time::DeltaTime() * MapSpeed);
}

// Moves the rig along its local z and cuts the last step short so that it ends on EndDistance.
// With EndDistance 10, moveDistance 9.95 and a step of 0.1, it moves 0.05, sets stop and reports
// the stop.
void CameraFollow::MapMoveSelf(float moveDis) {
    bool stoppedHere = false;
    if (EndDistance > 0.0f && moveDistance + moveDis > EndDistance) {
        moveDis = EndDistance - moveDistance;
        stop = true;
        stoppedHere = true;
    }
    Transform* rig = GetTransform();
    Vector3 local = rig->GetLocalPosition();
    local.z += moveDis;
    rig->SetLocalPosition(local);
    moveDistance += moveDis;
    // Raised last, so listeners find the rig in place with stop and moveDistance up to date, and a
    // listener that starts the rig again is not overruled.
    if (stoppedHere) EventManager::Instance().InvokeEvent(EventConfig::EVENT_CAMERA_STOPBYSELF);
}

// Leaves moveDistance running. Ends are set relative to that total, so a later stop distance still
// comes out right after the jump back.
void CameraFollow::Reset() {
    GetTransform()->SetPosition(kStartPosition);
    // A value of zero or less switches off the end check in MapMoveSelf.
    EndDistance = -1.0f;
    stop = false;
    MapSpeed = _lastMapSpeed;
}

void CameraFollow::EventStartCamera(const std::any&) {
    // EndDistance stays as it is, so a rig that has already reached its end stops again on its
    // next step.
    stop = false;
}

void CameraFollow::EventStopCamera(const std::any&) {
    stop = true;
}

void CameraFollow::EventStopCameraDistance(const std::any& data) {
    const float* distance = EventConfig::EVENT_STOP_CAMERA_BY_DISTANCE.From(data);
    const Transform* rig = GetTransform();
    const Vector3 position = rig->GetPosition();
    const Vector3 local = rig->GetLocalPosition();
    Log::Info("[tq] EventStopCameraDistance {};{};pos=({}, {}, {});localpos=({}, {}, {})",
              distance != nullptr ? fmt::format("{}", *distance) : std::string("null"),
              GetGameObject()->GetName(), position.x, position.y, position.z, local.x, local.y, local.z);
    // An event without a readable distance is only logged; end, speed and stop flag stay
    // unchanged.
    if (distance == nullptr) return;
    // The end is a point on the running total: after 120 units, a distance of 15 gives 135.
    EndDistance = *distance + moveDistance;
    // This speed lasts beyond the stop, until Reset restores the start speed.
    MapSpeed = MapSpeedAtferJiubao;
    // A rig stopped for the boss moves on to the bartender instead of standing still.
    stop = false;
}

void CameraFollow::OnCameraReset(const std::any&) {
    Reset();
}

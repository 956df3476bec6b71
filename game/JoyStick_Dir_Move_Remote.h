// The on-screen move joystick of the game scene. A finger put down anywhere on its touch
// area brings the stick there; dragging pushes the knob and the direction light, drags the
// base along once the finger is farther than the maximum radius, and turns the offset
// into a ground-plane direction and a length for the hero. Lifting the finger, or hiding
// the stick, parks it at local (0, -550, 0) and ends the touch for the listeners.
//
// Positions are world points of the stick's canvas (through the UI camera when the canvas
// stands before one); the radii are in the same units.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "game/JoyData.h"
#include "game/JoyStick_DirType.h"
#include "game/ScrollCircle.h"

class JoyStick_Dir_Move_Remote : public engine::Behaviour,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IPointerUpHandler {
public:
    static constexpr const char* kStickName = "MoveJoy";
    static constexpr engine::Vector3 kParkedPosition{0.0f, -550.0f, 0.0f};

    // Touch start (pointer down, and again at a gesture's first drag), touching (every
    // drag step) and touch end (pointer up and every hide); each carries a copy of m_Data.
    static inline engine::ContextField<JoyEvent<ScrollCircle::JoyTouchStart>> On_JoyTouchStart{};
    static inline engine::ContextField<JoyEvent<ScrollCircle::JoyTouching>> On_JoyTouching{};
    static inline engine::ContextField<JoyEvent<ScrollCircle::JoyTouchEnd>> On_JoyTouchEnd{};
    // The last stick that woke up.
    static inline engine::ContextField<engine::Handle<JoyStick_Dir_Move_Remote>> instance{};

    JoyData m_Data;
    bool touchdown = false;                       // set by a gesture's first drag
    engine::Handle<engine::Transform> point;      // the knob, child "touch"
    engine::Handle<engine::GameObject> light;     // the direction light, child "Light"
    engine::Handle<engine::GameObject> touch_On;  // the knob's pressed look, "touch/touch_On"
    float _mixR = 0.0f;                           // display dead zone (MinSize)
    float _maxR = 0.0f;                           // maximum radius (MaxSize)
    float MaxSize = 0.0f;
    float MinSize = 0.0f;
    engine::Vector3 _dir;  // unit vector base -> finger
    float _dis = 0.0f;     // distance base -> finger
    JoyStick_DirType dirType = JoyStick_DirType::center;
    float pointDistance = 1.7f;                                   // knob offset outside the dead zone
    engine::Handle<engine::GameObject> JoyStickObject;            // the visual root
    engine::Handle<engine::GameObject> JoyCenter;                 // inner disc pushed with the drag
    engine::Handle<engine::GameObject> JoyLight;                  // lit while a finger is down
    engine::Handle<engine::GameObject> JoyLightRotate;            // second marker turned with the direction
    std::vector<engine::Handle<engine::GameObject>> holdObjects;  // switched off at pointer up
    float m_minRadius = 3.0f;                                     // direction dead zone

    // The sector of a world point around the base, measured from the x axis; stored.
    JoyStick_DirType GetDir(engine::Vector3 position);
    // Unit vector base -> knob; zero while `center` or too short to normalise.
    [[nodiscard]] engine::Vector3 GetMoveDir() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    // The pointer's screen position as a world point of the stick's plane, z 0.
    [[nodiscard]] engine::Vector3 PointerWorldPoint() const;
    void EndTouch();
};

ENGINE_COMPONENT(JoyStick_Dir_Move_Remote, engine::Behaviour, MaxSize, MinSize, pointDistance, JoyStickObject,
                 JoyCenter, JoyLight, JoyLightRotate, holdObjects, m_minRadius);

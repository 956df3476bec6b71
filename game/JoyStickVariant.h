// The four further sticks of the move stick's make, one gesture with per-kind settings:
// whether the base follows a finger beyond the maximum radius, where the knob sits, how
// the sector and the reported direction are found, whether the length is reported, how
// the light behaves and where the stick parks. Each kind has its own three events and
// its own last-woken instance; nothing in the game listens to them.
//
// The finger that put the stick down owns the gesture until it lifts; another finger's
// down, drags and lift are ignored meanwhile. Positions are world points of the stick's
// canvas, as for the move stick.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "game/JoyData.h"
#include "game/JoyStick_DirType.h"
#include "game/ScrollCircle.h"

struct JoyStickSettings {
    enum class Knob { PointDistance, AtFinger };  // fixed offset outside the dead zone, or under the finger
    enum class Sector { None, PerDrag, Held };    // Held: inside the direction dead zone the last one stays
    enum class Direction { BaseToKnob, Finger, Markers };
    enum class Light { ByZone, Latched };  // Latched: on once past MinSize, off only at pointer up

    bool follow = false;
    Knob knob = Knob::AtFinger;
    Sector sector = Sector::None;
    Direction direction = Direction::Finger;
    bool length = false;
    Light light = Light::Latched;
    float parkingY = -700.0f;
};

class JoyStickBase : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    static constexpr const char* kStickName = "MoveJoy";

    JoyData m_Data;
    bool touchdown = false;
    engine::Handle<engine::Transform> point;      // the knob, child "touch"
    engine::Handle<engine::GameObject> light;     // child "Light"
    engine::Handle<engine::GameObject> touch_On;  // "touch/touch_On"
    float _mixR = 0.0f;
    float _maxR = 0.0f;
    float MaxSize = 0.0f;
    float MinSize = 0.0f;
    engine::Vector3 _dir;
    float _dis = 0.0f;
    JoyStick_DirType dirType = JoyStick_DirType::center;
    std::vector<engine::Handle<engine::GameObject>> holdObjects;  // one per sector, top to topLeft
    std::vector<engine::Handle<engine::GameObject>> subObjects;   // one per sector, top to topLeft
    float m_minRadius = 3.0f;
    float pointDistance = 1.7f;
    int touchId = -1;  // the pointer that owns the gesture

    [[nodiscard]] virtual const JoyStickSettings& Settings() const = 0;

    // The sector of a world point around the base, measured from the x axis, and stored.
    JoyStick_DirType GetDir(engine::Vector3 position);
    // Unit vector base -> knob; zero at `center` or when too short.
    [[nodiscard]] engine::Vector3 GetMoveDir() const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

    virtual void RaiseStart() = 0;
    virtual void RaiseTouching() = 0;
    virtual void RaiseEnd() = 0;
    virtual void BecomeInstance() = 0;

private:
    // The registered name of the stick's kind, for its log lines.
    [[nodiscard]] std::string KindName() const;
    [[nodiscard]] engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    [[nodiscard]] engine::Vector3 ReportedDirection() const;
    void UpdateSector(engine::Vector3 knob);
    void EndTouch();
};

// The per-kind events and last-woken instance.
template <class Self>
class JoyStickVariant : public JoyStickBase {
public:
    static inline engine::ContextField<JoyEvent<ScrollCircle::JoyTouchStart>> On_JoyTouchStart{};
    static inline engine::ContextField<JoyEvent<ScrollCircle::JoyTouching>> On_JoyTouching{};
    static inline engine::ContextField<JoyEvent<ScrollCircle::JoyTouchEnd>> On_JoyTouchEnd{};
    static inline engine::ContextField<engine::Handle<Self>> instance{};

protected:
    void RaiseStart() override { Raise(On_JoyTouchStart.Get()); }
    void RaiseTouching() override { Raise(On_JoyTouching.Get()); }
    void RaiseEnd() override { Raise(On_JoyTouchEnd.Get()); }
    void BecomeInstance() override { instance = engine::Handle<Self>(static_cast<Self*>(this)); }

private:
    template <class Event>
    void Raise(const Event& event) {
        if (event.HasHandlers()) event.Raise(m_Data);
    }
};

// Knob and length under the finger, base fixed, light latched, no sectors.
class JoyStick final : public JoyStickVariant<JoyStick> {
public:
    [[nodiscard]] const JoyStickSettings& Settings() const override;
};

// Eight sectors lit by their hold markers; the direction is the sector's marker pair.
class JoyStick_Cross final : public JoyStickVariant<JoyStick_Cross> {
public:
    [[nodiscard]] const JoyStickSettings& Settings() const override;
};

// As the cross stick, parked where the move stick parks.
class JoyStick_Dir8 final : public JoyStickVariant<JoyStick_Dir8> {
public:
    [[nodiscard]] const JoyStickSettings& Settings() const override;
};

// The move stick without its visual root and inner disc: the base follows the finger,
// the knob sits pointDistance out. The in-game debug buttons tune the last one woken.
class JoyStick_Dir8_Move final : public JoyStickVariant<JoyStick_Dir8_Move> {
public:
    [[nodiscard]] const JoyStickSettings& Settings() const override;
};

// The scene settings are the base's, so every kind reads them alike (the plain stick
// ignores the markers and the dead zone).
ENGINE_COMPONENT(JoyStickBase, engine::Behaviour, MaxSize, MinSize, holdObjects, subObjects, m_minRadius,
                 pointDistance);
ENGINE_COMPONENT(JoyStick, JoyStickBase);
ENGINE_COMPONENT(JoyStick_Cross, JoyStickBase);
ENGINE_COMPONENT(JoyStick_Dir8, JoyStickBase);
ENGINE_COMPONENT(JoyStick_Dir8_Move, JoyStickBase);

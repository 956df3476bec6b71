// The round stick: a panel that appears where a gesture starts, a knob that follows the
// finger within the panel's radius and a direction marker turned with it, reported as a
// JoyData in design units (1920 high). The pointer that started a gesture owns it until
// it lifts; other fingers are ignored meanwhile. With a double-tap handler set, taps only
// feed the double-tap detector and no gesture starts.
//
// Its three handler types are also those of every other stick's events.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "game/JoyData.h"
#include "game/JoyEvent.h"

enum class JoyNameType { MoveJoy = 0, AttackJoy = 1 };

template <>
struct engine::EnumNames<JoyNameType> {
    static constexpr std::pair<std::string_view, JoyNameType> values[] = {
        {"MoveJoy", JoyNameType::MoveJoy}, {"AttackJoy", JoyNameType::AttackJoy}};
};

class ScrollCircle : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    using JoyTouchStart = JoyHandler<struct JoyTouchStartTag>;
    using JoyTouching = JoyHandler<struct JoyTouchingTag>;
    using JoyTouchEnd = JoyHandler<struct JoyTouchEndTag>;

    static constexpr float kDesignHeight = 1920.0f;
    static constexpr engine::Vector2 kDefaultBGPos{0.0f, 700.0f};
    static constexpr float kAxisGainY = 1.23f;  // the ground's depth per screen unit

    static inline engine::ContextField<JoyEvent<JoyTouchStart>> On_JoyTouchStart{};
    static inline engine::ContextField<JoyEvent<JoyTouching>> On_JoyTouching{};
    static inline engine::ContextField<JoyEvent<JoyTouchEnd>> On_JoyTouchEnd{};
    // Any handler turns every stick of this kind into a double-tap detector.
    static inline engine::ContextField<std::function<void()>> OnDoubleClick{};
    static inline engine::ContextField<bool> TouchIn{true};

    engine::Handle<engine::Camera> uiCamera;
    engine::Vector2 Origin;                          // centre of the current gesture
    float mRadius = 0.0f;                            // half the panel's width
    float mRadiusSmall = 0.0f;                       // the knob's travel
    engine::Handle<engine::Transform> child;         // "panel/bg"
    engine::Handle<engine::Transform> bgParent;      // "bgParent" under it
    engine::Handle<engine::Transform> bgParengbgbg;  // "bg/bg" under that
    engine::Handle<engine::Transform> touch;         // the knob, "touch" under the panel
    engine::Handle<engine::Transform> direction;     // the marker, "direction" under bgParent
    engine::Vector3 StartPos;                        // the panel's local position at wake-up
    bool bShowDirection = true;
    JoyData m_Data;
    bool disable = false;
    bool touchdown = false;
    engine::Vector3 touchdownpos;  // the last point that counted
    int mTouchID = -1;             // the pointer that owns the gesture; -1 none
    float fClickTime = -1.0f;      // unscaled time of the last single tap; -1 none
    float ClickDelayTime = 0.2f;   // the double-tap window (0.3 from wake-up)
    bool bDrag = false;
    engine::Vector3 pos_v;
    engine::Vector3 pos_w;
    engine::Vector3 pos_2{0.5f, 0.5f, 0.0f};
    engine::Vector2 DealDrag_touchpos;   // the clamped finger offset
    engine::Vector2 DealDrag_touchpos1;  // the knob offset
    float StableRadius = 0.0f;           // drag threshold
    float StableAngle = 0.0f;            // snapping half-width, degrees
    engine::Vector2 defaultBGPos = kDefaultBGPos;
    JoyNameType JoyType = JoyNameType::MoveJoy;

    [[nodiscard]] static std::string_view JoyName(JoyNameType type) {
        return type == JoyNameType::AttackJoy ? "AttackJoy" : "MoveJoy";
    }
    // A screen point in design units around the view's centre.
    [[nodiscard]] engine::Vector3 ToDesign(engine::Vector2 screen) const;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Evaluate(engine::Vector3 point);
    void ShowPanelAt(engine::Vector2 local);
};

ENGINE_COMPONENT(ScrollCircle, engine::Behaviour, uiCamera, bShowDirection, StableRadius, StableAngle,
                 defaultBGPos, JoyType);

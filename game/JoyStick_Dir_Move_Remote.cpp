// The stick's gesture: down, drags, up (or hide).
#include "game/JoyStick_Dir_Move_Remote.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "framework/AngleUtils.h"
#include "game/StickLook.h"

using namespace engine;

using sticklook::SetActiveIfChanged;
using sticklook::Yaw;

// The stick woken last replaces the earlier one as instance. The radii are copied here, so OnDrag
// does not notice later changes to MaxSize or MinSize.
void JoyStick_Dir_Move_Remote::Awake() {
    instance = Handle<JoyStick_Dir_Move_Remote>(this);
    _maxR = MaxSize;
    _mixR = MinSize;
    sticklook::StickParts parts = sticklook::FindStickParts(*GetTransform(), "JoyStick_Dir_Move_Remote");
    point = parts.point;
    light = parts.light;
    touch_On = parts.touch_On;
    m_Data.name = kStickName;
}

// Asks Input for the pointer and not the event, so down and drag both work from the position at
// the time of the call. Without a canvas the screen point is used as it is, with z set to 0.
Vector3 JoyStick_Dir_Move_Remote::PointerWorldPoint() const {
    const Vector3 screen = Input::GetMousePosition();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    Vector3 world = canvas != nullptr ? canvas->ScreenToWorldPoint(Vector2(screen.x, screen.y)) : screen;
    world.z = 0.0f;
    return world;
}

void JoyStick_Dir_Move_Remote::OnPointerDown(PointerEventData&) {
    const Vector3 world = PointerWorldPoint();
    // The visual root is moved separately from the stick, so both must get the same point here and
    // the same parked position in EndTouch.
    if (JoyStickObject) JoyStickObject->GetTransform()->SetPosition(world);
    SetActiveIfChanged(JoyLight.Get(), true);
    GetTransform()->SetPosition(world);
    if (On_JoyTouchStart.Get().HasHandlers()) On_JoyTouchStart.Get().Raise(m_Data);
    SetActiveIfChanged(touch_On.Get(), true);
}

void JoyStick_Dir_Move_Remote::OnDrag(PointerEventData&) {
    // touchdown marks that dragging has begun and holds until EndTouch, so this start event is
    // raised once per gesture.
    if (!touchdown) {
        touchdown = true;
        if (On_JoyTouchStart.Get().HasHandlers()) On_JoyTouchStart.Get().Raise(m_Data);
    }
    if (!point) return;
    Transform* base = GetTransform();
    const Vector3 finger = PointerWorldPoint();
    // The knob goes right under the finger first, and the offset, distance and sector are all
    // measured from it; it gets its displayed place only afterwards.
    point->SetPosition(Vector3(finger.x, finger.y, base->GetPosition().z));

    Vector3 offset = point->GetPosition() - base->GetPosition();
    _dir = offset.Normalized();
    _dis = offset.Magnitude();
    if (_dis > _maxR) {
        // The base follows a finger beyond the maximum radius (the knob stays under it).
        const Vector3 knob = point->GetPosition();
        base->SetPosition(knob - _dir * _maxR);
        // Moving the base carries its child knob along, so the knob is put back. With _maxR 3, the
        // base at 0 and the finger at 5, the base goes to 2, the knob returns to 5 and the
        // distance measured anew is 3.
        point->SetPosition(knob);
        _dis = Vector3::Distance(point->GetPosition(), base->GetPosition());
    }
    // Has to run while the knob is still under the finger, because at pointDistance it could fall
    // inside the dead zone.
    dirType = GetDir(point->GetPosition());

    // Both MinSize and the sector's dead zone must be passed. Between the two limits the knob
    // returns to the base, so GetMoveDir finds no offset and the direction is zero.
    // JoyLightRotate, unlike light, stays on until EndTouch.
    if (_dis > _mixR && dirType != JoyStick_DirType::center) {
        SetActiveIfChanged(light.Get(), true);
        point->SetPosition(base->GetPosition() + _dir * pointDistance);
        SetActiveIfChanged(JoyLightRotate.Get(), true);
    } else {
        SetActiveIfChanged(light.Get(), false);
        point->SetLocalPosition(Vector3::Zero());
    }

    if (dirType != JoyStick_DirType::center) {
        const Vector3 move = GetMoveDir();
        m_Data.direction = Vector3(move.x, 0.0f, move.y);
    } else {
        m_Data.direction = Vector3::Zero();
    }
    // Reports how far the finger is from the base, not the knob's displayed distance, and can be
    // above zero while the direction is zero.
    m_Data.length = std::clamp(_dis, 0.0f, _maxR);

    const float yaw = Yaw(m_Data.direction);
    if (light) light->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -yaw));
    Log::Info("({:.1f}, {:.1f}, {:.1f}) ___ {}", m_Data.direction.x, m_Data.direction.y, m_Data.direction.z,
              m_Data.length);
    if (JoyCenter) {
        // The ground direction is turned back into screen axes: direction (0, 0, 1) with length 3
        // puts the disc at local (0, 300). A zero direction centres it.
        JoyCenter->GetTransform()->SetLocalPosition(Vector3(m_Data.direction.x, m_Data.direction.z, 0.0f) *
                                                    m_Data.length * 100.0f);
    }
    if (JoyLightRotate) JoyLightRotate->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -yaw));
    if (On_JoyTouching.Get().HasHandlers()) On_JoyTouching.Get().Raise(m_Data);
}

void JoyStick_Dir_Move_Remote::OnPointerUp(PointerEventData&) {
    EndTouch();
}

void JoyStick_Dir_Move_Remote::OnDisable() {
    EndTouch();
}

// Shared by lift and hide, and harmless to repeat apart from raising the end event again. The
// event comes after the knob is centred but before the stick is parked, with dirType still set and
// m_Data as the last drag left it.
void JoyStick_Dir_Move_Remote::EndTouch() {
    SetActiveIfChanged(JoyLight.Get(), false);
    SetActiveIfChanged(JoyLightRotate.Get(), false);
    if (JoyCenter) JoyCenter->GetTransform()->SetLocalPosition(Vector3::Zero());
    if (JoyStickObject) JoyStickObject->GetTransform()->SetLocalPosition(kParkedPosition);
    touchdown = false;
    if (point) {
        point->SetLocalPosition(Vector3::Zero());
        _dis = Vector3::Distance(point->GetPosition(), GetTransform()->GetPosition());
    }
    if (On_JoyTouchEnd.Get().HasHandlers()) On_JoyTouchEnd.Get().Raise(m_Data);
    SetActiveIfChanged(light.Get(), false);
    SetActiveIfChanged(touch_On.Get(), false);
    GetTransform()->SetLocalPosition(kParkedPosition);
    for (const Handle<GameObject>& held : holdObjects) SetActiveIfChanged(held.Get(), false);
    dirType = JoyStick_DirType::center;
}

// Writes dirType besides returning it, and measures from the base's current position, so OnDrag
// calls it only after the base has followed the finger.
JoyStick_DirType JoyStick_Dir_Move_Remote::GetDir(Vector3 position) {
    const Vector3 d = position - GetTransform()->GetPosition();
    if (d.Magnitude() < m_minRadius) {
        dirType = JoyStick_DirType::center;
        return dirType;
    }
    // From the x axis, so the sector is the drag's direction wherever the stick stands.
    const float a = AngleUtils::VectorAngle(Vector3(1.0f, 0.0f, 0.0f), d.Normalized());
    dirType = JoyStickSector(a);
    return dirType;
}

// Reads the sector stored by GetDir and the knob's displayed place, so both must be up to date
// before the call. An offset shorter than 0.00001 counts as none.
Vector3 JoyStick_Dir_Move_Remote::GetMoveDir() const {
    if (dirType == JoyStick_DirType::center || !point) return Vector3::Zero();
    const Vector3 offset = point->GetPosition() - GetTransform()->GetPosition();
    if (offset.SqrMagnitude() < 1e-10f) return Vector3::Zero();
    return offset.Normalized();
}

// The shared gesture of the four stick kinds, and each kind's settings.
#include "game/JoyStickVariant.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "framework/AngleUtils.h"
#include "game/StickLook.h"

using namespace engine;

using sticklook::SetActiveIfChanged;
using sticklook::Yaw;

namespace {

// Without sectors dirType is left alone by the drag, so the direction has to come straight from
// the finger, with MinSize as its only threshold.
constexpr JoyStickSettings kPlain{.follow = false,
                                  .knob = JoyStickSettings::Knob::AtFinger,
                                  .sector = JoyStickSettings::Sector::None,
                                  .direction = JoyStickSettings::Direction::Finger,
                                  .length = true,
                                  .light = JoyStickSettings::Light::Latched,
                                  .parkingY = -700.0f};
// Held and Markers work together: the direction is read from the marker pair of the kept sector,
// so a finger pulled back into the dead zone goes on reporting the last sector until it lifts.
constexpr JoyStickSettings kCross{.follow = false,
                                  .knob = JoyStickSettings::Knob::AtFinger,
                                  .sector = JoyStickSettings::Sector::Held,
                                  .direction = JoyStickSettings::Direction::Markers,
                                  .length = false,
                                  .light = JoyStickSettings::Light::Latched,
                                  .parkingY = -700.0f};
// Built from a copy of kCross, so a change to the cross stick's settings reaches this kind too,
// apart from the parking height.
constexpr JoyStickSettings kDir8 = [] {
    JoyStickSettings settings = kCross;
    settings.parkingY = -550.0f;  // where the move stick parks
    return settings;
}();
constexpr JoyStickSettings kDir8Move{.follow = true,
                                     .knob = JoyStickSettings::Knob::PointDistance,
                                     .sector = JoyStickSettings::Sector::PerDrag,
                                     .direction = JoyStickSettings::Direction::BaseToKnob,
                                     .length = false,
                                     .light = JoyStickSettings::Light::ByZone,
                                     .parkingY = -550.0f};

}  // namespace

const JoyStickSettings& JoyStick::Settings() const {
    return kPlain;
}
const JoyStickSettings& JoyStick_Cross::Settings() const {
    return kCross;
}
const JoyStickSettings& JoyStick_Dir8::Settings() const {
    return kDir8;
}
const JoyStickSettings& JoyStick_Dir8_Move::Settings() const {
    return kDir8Move;
}

// typeid on the object gives the kind actually created, which lets one Awake serve all kinds; an
// unregistered kind falls back to the base's name.
std::string JoyStickBase::KindName() const {
    const TypeInfo* type = TypeRegistry::Find(std::type_index(typeid(*this)));
    return type != nullptr ? type->name : std::string("JoyStickBase");
}

void JoyStickBase::Awake() {
    BecomeInstance();
    // The radii are copied once, so a later change to MaxSize or MinSize has no effect on the
    // gesture; _maxR and _mixR are what OnDrag reads.
    _maxR = MaxSize;
    _mixR = MinSize;
    sticklook::StickParts parts = sticklook::FindStickParts(*GetTransform(), KindName());
    point = parts.point;
    light = parts.light;
    touch_On = parts.touch_On;
    m_Data.name = kStickName;
}

// Without a canvas the screen coordinates serve as world coordinates. The z is flattened, and
// OnDrag puts the base's own z back before measuring.
Vector3 JoyStickBase::WorldPoint(Vector2 screen) const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    Vector3 world =
        canvas != nullptr ? canvas->ScreenToWorldPoint(screen) : Vector3(screen.x, screen.y, 0.0f);
    world.z = 0.0f;
    return world;
}

void JoyStickBase::OnPointerDown(PointerEventData& eventData) {
    // A touchId of -1 means the stick is free; otherwise only the owning pointer gets through.
    if (touchId != -1 && touchId != eventData.pointerId) return;
    touchId = eventData.pointerId;
    // The base jumps under the finger before the start event, so handlers already find the stick
    // in its new place.
    GetTransform()->SetPosition(WorldPoint(eventData.position));
    RaiseStart();
    SetActiveIfChanged(touch_On.Get(), true);
}

void JoyStickBase::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId != touchId) return;
    if (!touchdown) {
        touchdown = true;
        RaiseStart();
    }
    if (!point) return;
    const JoyStickSettings& settings = Settings();
    Transform* base = GetTransform();
    const Vector3 finger = WorldPoint(eventData.position);
    // Sharing the base's z keeps depth out of the offset, so _dis is a distance within the stick's
    // plane.
    const Vector3 fingerAtBase(finger.x, finger.y, base->GetPosition().z);
    Vector3 offset = fingerAtBase - base->GetPosition();
    _dir = offset.Normalized();
    _dis = offset.Magnitude();
    // With _maxR 3, the base at x 0 and the finger at x 5, a following base moves to 2 and the
    // knob lands on 5, under the finger. A fixed base stays at 0 and the knob stops at 3. _dis is
    // 3 either way.
    if (_dis > _maxR) {
        if (settings.follow) base->SetPosition(fingerAtBase - _dir * _maxR);
        _dis = _maxR;
    }
    // The knob under the finger, held at the rim beyond it.
    point->SetPosition(base->GetPosition() + _dir * _dis);
    // The sector must be found before the knob is snapped below: with the defaults, a knob at
    // pointDistance 1.7 would lie inside the dead zone of 3 and always read as center.
    UpdateSector(point->GetPosition());

    const bool beyondMin = _dis > _mixR;
    if (settings.knob == JoyStickSettings::Knob::PointDistance) {
        // Two thresholds have to be passed, MinSize and the sector's dead zone. Failing either
        // puts the knob back on the base, which also makes the BaseToKnob direction zero.
        if (beyondMin && dirType != JoyStick_DirType::center) {
            point->SetPosition(base->GetPosition() + _dir * pointDistance);
        } else {
            point->SetLocalPosition(Vector3::Zero());
        }
    }
    if (settings.light == JoyStickSettings::Light::ByZone) {
        SetActiveIfChanged(light.Get(), beyondMin && dirType != JoyStick_DirType::center);
    } else if (beyondMin) {
        SetActiveIfChanged(light.Get(), true);
    }

    // Taken after the knob has its final place, since BaseToKnob measures from that place.
    m_Data.direction = ReportedDirection();
    if (settings.length) m_Data.length = std::clamp(_dis, 0.0f, _maxR);
    if (light) light->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -Yaw(m_Data.direction)));
    RaiseTouching();
}

void JoyStickBase::UpdateSector(Vector3 knob) {
    const JoyStickSettings::Sector mode = Settings().sector;
    if (mode == JoyStickSettings::Sector::None) return;
    // GetDir overwrites dirType, so the old sector is saved first, both to restore it in the dead
    // zone and to notice a change.
    const JoyStick_DirType previous = dirType;
    const JoyStick_DirType sector = GetDir(knob);
    if (mode == JoyStickSettings::Sector::PerDrag) return;
    if (sector == JoyStick_DirType::center) {
        dirType = previous;  // inside the dead zone the last sector stays
        return;
    }
    if (sector == previous) return;
    for (const Handle<GameObject>& held : holdObjects) SetActiveIfChanged(held.Get(), false);
    // Sector values start at 1 for top, so topRight, 2, uses entry 1. center has returned above,
    // which keeps the subtraction from wrapping; a list that is too short just lights nothing.
    const auto index = static_cast<size_t>(sector) - 1;
    if (index < holdObjects.size()) SetActiveIfChanged(holdObjects[index].Get(), true);
}

// Screen up becomes z on the ground: a finger direction of (0.6, 0.8) is reported as (0.6, 0,
// 0.8).
Vector3 JoyStickBase::ReportedDirection() const {
    switch (Settings().direction) {
        case JoyStickSettings::Direction::Finger:
            return _dis > _mixR ? Vector3(_dir.x, 0.0f, _dir.y) : Vector3::Zero();
        case JoyStickSettings::Direction::BaseToKnob: {
            if (dirType == JoyStick_DirType::center) return Vector3::Zero();
            const Vector3 move = GetMoveDir();
            return {move.x, 0.0f, move.y};
        }
        case JoyStickSettings::Direction::Markers: {
            if (dirType == JoyStick_DirType::center) return Vector3::Zero();
            const auto index = static_cast<size_t>(dirType) - 1;
            // Both lists are set in the scene and may be short or have gaps, so a sector without
            // its full pair reports no movement.
            if (index >= holdObjects.size() || index >= subObjects.size() || !holdObjects[index] ||
                !subObjects[index]) {
                return Vector3::Zero();
            }
            const Vector3 v = (subObjects[index]->GetTransform()->GetPosition() -
                               holdObjects[index]->GetTransform()->GetPosition())
                                  .Normalized();
            return {v.x, 0.0f, v.y};
        }
    }
    return Vector3::Zero();
}

void JoyStickBase::OnPointerUp(PointerEventData& eventData) {
    if (eventData.pointerId != touchId) return;
    EndTouch();
}

// Hiding the stick counts as a lift, so listeners are not left with a running gesture; the end
// event goes out even when no finger was down.
void JoyStickBase::OnDisable() {
    EndTouch();
}

// Frees the stick and centres the knob before raising the end event, but parks the base and resets
// dirType after it. Handlers thus still see the last sector, and m_Data keeps the direction of the
// last drag.
void JoyStickBase::EndTouch() {
    touchId = -1;
    touchdown = false;
    if (point) {
        point->SetLocalPosition(Vector3::Zero());
        _dis = 0.0f;
    }
    RaiseEnd();
    SetActiveIfChanged(light.Get(), false);
    SetActiveIfChanged(touch_On.Get(), false);
    GetTransform()->SetLocalPosition(Vector3(0.0f, Settings().parkingY, 0.0f));
    for (const Handle<GameObject>& held : holdObjects) SetActiveIfChanged(held.Get(), false);
    dirType = JoyStick_DirType::center;
}

// Stores its result in dirType as well as returning it, so a call is never a mere query. A
// distance of exactly m_minRadius already counts as outside; a push straight up measures -90
// degrees and gives top.
JoyStick_DirType JoyStickBase::GetDir(Vector3 position) {
    const Vector3 d = position - GetTransform()->GetPosition();
    if (d.Magnitude() < m_minRadius) {
        dirType = JoyStick_DirType::center;
        return dirType;
    }
    dirType = JoyStickSector(AngleUtils::VectorAngle(Vector3(1.0f, 0.0f, 0.0f), d.Normalized()));
    return dirType;
}

Vector3 JoyStickBase::GetMoveDir() const {
    if (dirType == JoyStick_DirType::center || !point) return Vector3::Zero();
    const Vector3 offset = point->GetPosition() - GetTransform()->GetPosition();
    // The squared limit stands for a length of 0.00001, below which an offset has no usable
    // direction.
    if (offset.SqrMagnitude() < 1e-10f) return Vector3::Zero();
    return offset.Normalized();
}

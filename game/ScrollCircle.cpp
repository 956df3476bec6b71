// The round stick's gesture and its double-tap detector.
#include "game/ScrollCircle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/AngleUtils.h"

using namespace engine;

namespace {

// Gives 0 for a null transform or one that is not a RectTransform, so a missing panel leaves the
// radius at 0.
float HalfWidth(const Transform* transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(transform);
    return rect != nullptr ? rect->GetSizeDelta().x * 0.5f : 0.0f;
}

}  // namespace

void ScrollCircle::Awake() {
    ClickDelayTime = 0.3f;
    child = GetTransform()->Find("panel/bg");
    if (child) {
        bgParent = child->Find("bgParent");
        touch = child->Find("touch");
    }
    if (bgParent) {
        bgParengbgbg = bgParent->Find("bg/bg");
        direction = bgParent->Find("direction");
    }
    if (!child || !touch) {
        Log::Error("ScrollCircle on {}: the children \"panel/bg\" and \"panel/bg/touch\" are needed",
                   GetGameObject()->GetName());
    }
    if (child) StartPos = child->GetLocalPosition();
    // The scales are set before the radii because the knob's travel below is computed from its
    // scale.
    if (touch) touch->SetLocalScale(Vector3::One());
    if (bgParengbgbg) bgParengbgbg->SetLocalScale(Vector3::One());
    mRadius = HalfWidth(child.Get());
    mRadiusSmall = mRadius;
    // Shortens the travel by half the knob so that its edge stays inside the panel: a panel 300
    // wide with a knob 100 wide gives 150 - 50 = 100.
    if (TouchIn.Get() && touch) mRadiusSmall = mRadius - HalfWidth(touch.Get()) * touch->GetLocalScale().x;
    m_Data.name = std::string(JoyName(JoyType));
    if (JoyType == JoyNameType::MoveJoy) m_Data.action = "Run";
    if (direction) direction->GetGameObject()->SetActive(bShowDirection);
    m_Data.direction = Vector3::Zero();
}

void ScrollCircle::OnEnable() {
    disable = false;
    touchdown = false;
    if (Transform* parent = GetTransform()->GetParent()) parent->SetAsFirstSibling();
}

// The owner must be released here: OnPointerUp ignores events while disabled, and a leftover id
// would make OnPointerDown refuse other fingers later.
void ScrollCircle::OnDisable() {
    disable = true;
    touchdown = false;
    mTouchID = -1;
}

// Goes through viewport fractions, with pos_2 as the zero point. Without a camera, on a 1080 by
// 1920 screen, pixel (810, 1440) is (0.75, 0.75) and becomes (270, 480).
Vector3 ScrollCircle::ToDesign(Vector2 screen) const {
    const Vector3 viewport = uiCamera ? uiCamera->ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f))
                                      : Vector3(screen.x / static_cast<float>(Screen::Width()),
                                                screen.y / static_cast<float>(Screen::Height()), 0.0f);
    const float width =
        kDesignHeight / static_cast<float>(Screen::Height()) * static_cast<float>(Screen::Width());
    return {(viewport.x - pos_2.x) * width, (viewport.y - pos_2.y) * kDesignHeight, 0.0f};
}

void ScrollCircle::ShowPanelAt(Vector2 local) {
    if (!child) return;
    child->SetLocalPosition(Vector3(local.x, local.y, 0.0f));
    child->GetGameObject()->SetActive(true);
}

void ScrollCircle::OnPointerDown(PointerEventData& eventData) {
    if (disable) return;
    // A finger that comes down while another owns the gesture does not take it over.
    if (mTouchID != -1 && mTouchID != eventData.pointerId) return;
    mTouchID = eventData.pointerId;
    bDrag = false;
    const Vector3 point = ToDesign(eventData.position);
    if (OnDoubleClick.Get()) {
        GetTransform()->SetLocalPosition(point);
        // Unscaled: while paused every pair of taps would otherwise fall inside the window.
        const float now = Time::UnscaledTime();
        if (fClickTime >= 0.0f && now - fClickTime < ClickDelayTime) {
            // Forgetting the time makes a third quick tap start a new pair instead of firing
            // again.
            fClickTime = -1.0f;
            // Calls a copy, so a handler that replaces or clears OnDoubleClick does not destroy
            // the function while it runs.
            const std::function<void()> handler = OnDoubleClick.Get();
            handler();
        } else {
            fClickTime = now;
        }
        return;
    }
    touchdownpos = point;
    touchdown = true;
    // The panel goes to its default place while Origin is the finger's point, so offsets are
    // measured from the touch and not from the panel's centre.
    ShowPanelAt(defaultBGPos);
    Origin = Vector2(point.x, point.y);
    Evaluate(point);
    if (On_JoyTouchStart.Get().HasHandlers()) On_JoyTouchStart.Get().Raise(m_Data);
}

void ScrollCircle::OnDrag(PointerEventData& eventData) {
    if (disable || eventData.pointerId != mTouchID) return;
    const Vector3 point = ToDesign(eventData.position);
    // Compares with the last point that counted, not with the gesture's start, so slow movement
    // adds up until it passes the threshold. A threshold of 0 lets every drag event through.
    if ((point - touchdownpos).Magnitude() < StableRadius) return;
    touchdownpos = point;
    // Reached when the pointer came down in the double-tap branch, which sets the owner but not
    // touchdown. The gesture then starts at the current point, and bDrag waits for the next
    // counted move.
    if (!touchdown) {
        touchdown = true;
        ShowPanelAt(Vector2(point.x, point.y));
        Origin = Vector2(point.x, point.y);
        Evaluate(point);
        if (On_JoyTouchStart.Get().HasHandlers()) On_JoyTouchStart.Get().Raise(m_Data);
    }
    bDrag = true;
    Evaluate(point);
    if (On_JoyTouching.Get().HasHandlers()) On_JoyTouching.Get().Raise(m_Data);
}

void ScrollCircle::OnPointerUp(PointerEventData& eventData) {
    if (disable || eventData.pointerId != mTouchID) return;
    mTouchID = -1;
    touchdown = false;
    if (bDrag) fClickTime = -1.0f;  // a drag never counts as the first tap
    if (On_JoyTouchEnd.Get().HasHandlers()) {
        if (touch) touch->SetLocalPosition(Vector3::Zero());
        // The data still holds the last evaluated direction, length and angle, so end handlers see
        // where the stick was released.
        On_JoyTouchEnd.Get().Raise(m_Data);
    }
    if (child) child->SetLocalPosition(StartPos);
    if (direction) direction->SetLocalRotation(Quaternion::Identity());
}

// Turns a design point into the knob's place and the reported data. With a radius of 150, an
// offset of (300, 0) is cut to (150, 0) and reported with length 150.
void ScrollCircle::Evaluate(Vector3 point) {
    Vector2 offset(point.x - Origin.x, point.y - Origin.y);
    if (offset.Magnitude() > mRadius) offset = offset.Normalized() * mRadius;
    DealDrag_touchpos = offset;
    const Vector2 unit = offset.Normalized();
    DealDrag_touchpos1 = unit * mRadiusSmall;
    m_Data.length = offset.Magnitude();
    // Only the depth is stretched, so the direction is generally not of unit length: (0.6, 0.8)
    // becomes x 0.6 and z 0.984. The angle below is taken after the stretch, while the length
    // above is not affected by it.
    m_Data.direction = Vector3(unit.x, m_Data.direction.y, unit.y * kAxisGainY);
    m_Data.angle = AngleUtils::getAngle(m_Data.direction);

    // Near an axis the direction snaps onto it: the unit axis, with the knob on it.
    static constexpr struct {
        float angle;
        Vector3 axis;
    } kAxes[] = {{0.0f, {0.0f, 0.0f, 1.0f}},
                 {90.0f, {1.0f, 0.0f, 0.0f}},
                 {180.0f, {0.0f, 0.0f, -1.0f}},
                 {270.0f, {-1.0f, 0.0f, 0.0f}}};
    for (const auto& axis : kAxes) {
        float apart = std::fabs(m_Data.angle - axis.angle);
        // Takes the shorter way round the circle, so 358 degrees lies 2 from the axis at 0 and not
        // 358.
        apart = std::fmin(apart, 360.0f - apart);
        // With a half-width of 5, an angle of 87 snaps to 90 and the direction becomes exactly (1,
        // 0, 0). The offset test keeps a resting finger from being given a direction.
        if (apart <= StableAngle && offset.SqrMagnitude() > 0.0f) {
            m_Data.direction = axis.axis;
            DealDrag_touchpos1 = Vector2(axis.axis.x, axis.axis.z) * mRadiusSmall;
            m_Data.angle = axis.angle;
            break;
        }
    }
    if (touch) touch->SetLocalPosition(Vector3(DealDrag_touchpos1.x, DealDrag_touchpos1.y, 0.0f));
    // Angles here run clockwise from up, with 90 to the right, hence the minus sign for the
    // rotation about z.
    if (direction) direction->SetLocalEulerAngles(Vector3(0.0f, 0.0f, -m_Data.angle));
}

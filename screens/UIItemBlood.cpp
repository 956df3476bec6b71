/*
 * Sizes, fills and places a health bar. SetTarget marks the bar as not set up, SetMaxValue fixes
 * its width and segments, and SetValue records the new ratio together with the one shown before.
 * LateUpdate then moves one fill toward that ratio and places the bar over its target. A bar
 * without slider_HP works with two plain images instead and has no text update.
 */
#include "screens/UIItemBlood.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "screens/CanvasPoint.h"

using namespace engine;

namespace {

// A missing child gives an empty handle, and the code that uses these widgets skips the empty
// ones.
template <class T>
Handle<T> ChildComponent(const Transform& bar, std::string_view name) {
    Transform* child = bar.Find(name);
    return child != nullptr ? Handle<T>(child->GetGameObject()->GetComponent<T>()) : Handle<T>();
}

void SetWidth(Component* widget, float width) {
    if (widget == nullptr) return;
    if (auto* rect = dynamic_cast<RectTransform*>(widget->GetTransform())) {
        const Vector2 size = rect->GetSizeDelta();
        rect->SetSizeDelta(Vector2{width, size.y});
    }
}

// From 0.8 to 0.5 with a step of 0.1 this gives 0.7. Once the rest fits into one step it returns
// the goal itself, so the value neither overshoots nor swings around it.
float MoveToward(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

}  // namespace

void UIItemBlood::Awake() {
    const Transform& self = *GetTransform();
    pic_Blood = ChildComponent<UIImage>(self, kImageChild);
    pic_LTBlood = ChildComponent<UIImage>(self, kLagImageChild);
    label_Blood = ChildComponent<Text>(self, kTextChild);
}

void UIItemBlood::SetTarget(Transform* newTarget, float newHeight) {
    target = newTarget;
    height = newHeight;
    if (UIImage* lag = pic_LTBlood.Get()) lag->SetFillAmount(1.0f);
    // The negative maximum is the mark for "not set up", which makes the next SetValue run the
    // first layout.
    save_MaxHP = -1.0f;
}

void UIItemBlood::SetMaxValue(float max, bool init) {
    if (max == save_MaxHP) return;
    if (init) {
        // A pooled bar set up for another actor starts from the first layout again.
        defGridNum = kFirstGridNum;
        save_MaxHP = max;
        defBloodValue = max / defGridNum;
        defScale = kFirstWidth;
        // Width per health point: a first maximum of 1000 gives 0.2 units per point, and each of
        // the six segments stands for about 166.7 points.
        save_SliderWidth = max > 0.0f ? kFirstWidth / max : 0.0f;
    } else {
        // After a first maximum of 1000, 1200 gives a width of 240 and 7.2 segments, while 2000 is
        // held at 1500, giving 300 and 9. The inner max keeps the upper bound from falling below
        // the lower one, which std::clamp does not allow.
        const float clamped = std::clamp(max, 0.0f, std::max(0.0f, kGrowLimit * save_MaxHP));
        defScale = clamped * save_SliderWidth;
        defGridNum = defBloodValue > 0.0f ? clamped / defBloodValue : 0.0f;
    }
    SetWidth(slider_HP.Get(), defScale);
    SetWidth(slider_LT.Get(), defScale);
    SetWidth(slider_Add.Get(), defScale);
    if (RectTransform* frame = image_BG.Get()) {
        frame->SetSizeDelta(Vector2{defScale + kFramePadding, frame->GetSizeDelta().y});
    }
    defScaleValue = defGridNum > 0.0f ? defScale / defGridNum : 0.0f;
    LayOutTicks();
}

void UIItemBlood::LayOutTicks() {
    GameObject* tickTemplate = preScale.Get();
    if (tickTemplate == nullptr) return;
    // Ticks stand between segments, so six segments need five. A fraction is cut off first: 7.2
    // segments need six ticks.
    const int wanted = static_cast<int>(defGridNum) - 1;
    while (static_cast<int>(listScale.size()) < wanted) {
        GameObject* tick = Object::Instantiate(tickTemplate, parentScale.Get());
        tick->GetTransform()->SetLocalScale(tickTemplate->GetTransform()->GetLocalScale());
        listScale.emplace_back(tick);
    }
    const Vector3 templateAt = tickTemplate->GetTransform()->GetLocalPosition();
    // Surplus ticks are hidden rather than destroyed, ready for a longer bar later.
    for (size_t i = 0; i < listScale.size(); ++i) {
        GameObject* tick = listScale[i].Get();
        if (tick == nullptr) continue;
        const bool shown = static_cast<float>(i) < defGridNum && static_cast<int>(i) < wanted;
        SetActive(tick, shown);
        // Positions count from the left end of a centred bar: at width 200 with six segments the
        // first tick is at -100 + 33.3 = -66.7.
        const float x = -defScale / 2.0f + static_cast<float>(i + 1) * defScaleValue;
        tick->GetTransform()->SetLocalPosition(Vector3{x, templateAt.y, templateAt.z});
    }
}

void UIItemBlood::SetValue(float hp, float max) {
    if (save_MaxHP < 0.0f) SetMaxValue(max, true);
    curValue = max > 0.0f ? hp / max : 0.0f;
    Slider* main = slider_HP.Get();
    if (main == nullptr) {
        if (UIImage* fill = pic_Blood.Get()) fill->SetFillAmount(curValue);
        return;
    }
    // The ratio shown before this change; Animate compares against it to tell a loss from a gain.
    save_SliderValue = main->GetValue();
    Slider* lag = slider_LT.Get();
    Slider* heal = slider_Add.Get();
    // On a fall from 0.8 to 0.5 the main bar drops at once and the lag bar stays at 0.8 to shrink
    // afterwards. On a rise the heal bar jumps to the new ratio and the main bar grows up to it.
    if (curValue < save_SliderValue) {
        if (lag != nullptr) lag->SetValueWithoutNotify(save_SliderValue);
        main->SetValueWithoutNotify(curValue);
        if (heal != nullptr) heal->SetValueWithoutNotify(0.0f);
    } else {
        if (heal != nullptr) heal->SetValueWithoutNotify(curValue);
        if (lag != nullptr) lag->SetValueWithoutNotify(0.0f);
    }
    if (Text* label = label_Blood.Get()) {
        if (max > 0.0f) {
            // The casts cut off fractions, so 99.9 of 100 reads "99/100".
            std::snprintf(m_label, sizeof m_label, "%d/%d", static_cast<int>(hp), static_cast<int>(max));
        } else {
            std::snprintf(m_label, sizeof m_label, "0");
        }
        label->SetText(m_label);
    }
    delayTime = 0.0f;
}

void UIItemBlood::SetActive(GameObject* object, bool active) {
    if (object != nullptr && object->IsActiveInHierarchy() != active) object->SetActive(active);
}

void UIItemBlood::Animate(float delta) {
    if (delayTime > 0.0f) {
        delayTime -= delta;
        return;
    }
    Slider* main = slider_HP.Get();
    if (main == nullptr) {
        if (UIImage* lag = pic_LTBlood.Get())
            lag->SetFillAmount(MoveToward(lag->GetFillAmount(), curValue, delta));
        return;
    }
    Slider* lag = slider_LT.Get();
    Slider* heal = slider_Add.Get();
    // Compared with the stored ratio, not the moving slider, so the direction holds until the next
    // SetValue.
    const bool loss = curValue < save_SliderValue;
    if (lag != nullptr) SetActive(lag->GetGameObject(), loss);
    if (heal != nullptr) SetActive(heal->GetGameObject(), curValue > save_SliderValue);
    Slider* moving = loss ? lag : main;
    if (moving == nullptr) return;
    // A bar at rest is left alone: setting the value it has would only lay its fill out again.
    const float next = MoveToward(moving->GetValue(), curValue, delta);
    if (next != moving->GetValue()) moving->SetValueWithoutNotify(next);
}

void UIItemBlood::Follow() {
    Transform* followed = target.Get();
    if (followed == nullptr) return;
    Canvas* canvas = m_canvas.Get();
    // Looked up on first use and again if the held canvas is gone; without a canvas the bar stays
    // where it is.
    if (canvas == nullptr) {
        canvas = GetComponentInParent<Canvas>();
        m_canvas = canvas;
    }
    if (canvas == nullptr) return;
    Transform* self = GetTransform();
    _mainCameraPos = CanvasPoint::ScreenPoint(followed->GetPosition());
    // The world point taken into the parent's space and raised there, written once: a
    // move re-derives the bar's placement and dirties its whole tree, and most bars of a
    // still crowd do not move at all.
    const Vector3 world = CanvasPoint::OnCanvas(*canvas, _mainCameraPos);
    Transform* parent = self->GetParent();
    Vector3 local = world;
    if (parent != nullptr) {
        // Both checks are needed: a new parent could carry the same stamp as the old one, and the
        // same parent may have moved.
        if (m_inverseOf.Get() != parent || m_inverseStamp != parent->GetChangeStamp()) {
            m_parentInverse = parent->GetWorldToLocalMatrix();
            m_inverseOf = parent;
            m_inverseStamp = parent->GetChangeStamp();
        }
        local = m_parentInverse.MultiplyPoint3x4(world);
    }
    const Vector3 raised{local.x, local.y + height, local.z};
    const Vector3 current = self->GetLocalPosition();
    if (raised.x != current.x || raised.y != current.y || raised.z != current.z)
        self->SetLocalPosition(raised);
}

void UIItemBlood::LateUpdate() {
    // Once the target is gone the bar keeps its last fill and place.
    if (target.Get() == nullptr) return;
    Animate(Time::DeltaTime());
    Follow();
}

// Slider values and visuals. The pointer is read in the rectangle that holds the handle
// (or the fill), so the value under the finger is where the handle lands.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIImage.h"

namespace engine {

// Keeps one number within a range and mirrors it in a fill and a handle. Value changes after
// loading go through Set, which clamps, redraws and then notifies; a pointer position is first
// turned into a share of the track and joins the same path through SetNormalizedValue. Axis and
// Reversed interpret the direction both for drawing and for reading the pointer, so the two must
// stay in step for the handle to land under the pointer.
void Slider::DescribeFields(TypeBuilder<Slider>& builder) {
    builder.Field("minValue", &Slider::m_minValue);
    builder.Field("maxValue", &Slider::m_maxValue);
    builder.Field("wholeNumbers", &Slider::m_wholeNumbers);
    builder.Field("value", &Slider::m_value);
    builder.Field("direction", &Slider::m_direction);
    builder.Field("fillRect", &Slider::fillRect);
    builder.Field("handleRect", &Slider::handleRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The described fields are bound straight to the members, so a loaded value may lie outside
    // the range until this point. Listeners are not run for this correction.
    m_value = ClampValue(m_value);
    UpdateVisuals();
}

int Slider::Axis() const {
    return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
    // The bounds are sorted first, so a range given backwards, such as 10 to 0, still clamps to
    // 0..10.
    float clamped = Mathf::Clamp(value, std::min(m_minValue, m_maxValue), std::max(m_minValue, m_maxValue));
    if (m_wholeNumbers) clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    if (clamped == m_value) {
        // Redrawn even when the value stays, because the range may have changed: 5 moves from the
        // middle to a quarter of the way when 0..10 becomes 0..20.
        UpdateVisuals();
        return;
    }
    m_value = clamped;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value and visuals in place.
    if (notify) onValueChanged.Invoke(m_value);
}

float Slider::GetNormalizedValue() const {
    // An empty range has no proportion to compute, so it reads as its start.
    if (m_maxValue == m_minValue) return 0.0f;
    return Mathf::InverseLerp(m_minValue, m_maxValue, m_value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::LerpUnclamped(m_minValue, m_maxValue, Mathf::Clamp01(normalized)));
}

void Slider::SetRange(float minValue, float maxValue) {
    m_minValue = minValue;
    m_maxValue = maxValue;
    // Runs once both bounds are stored, so the value is not clamped against one new and one old
    // bound. A value of 5 moved to the range 20..30 becomes 20.
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    m_wholeNumbers = wholeNumbers;
    SetValue(m_value);
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    // Position along the axis from the left or bottom. At a quarter of the range a reversed slider
    // has 0.75 here: the fill covers 0.75..1 and the handle sits at 0.75.
    const float shown = Reversed() ? 1.0f - GetNormalizedValue() : GetNormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->GetGameObject()->GetComponent<UIImage>();
        if (image != nullptr && image->type == UIImage::Type::Filled) {
            // A filled image gets the unmirrored share; the side it fills from is not set here.
            image->SetFillAmount(GetNormalizedValue());
        } else {
            Vector2 anchorMin = fill->GetAnchorMin();
            Vector2 anchorMax = fill->GetAnchorMax();
            anchorMin[axis] = Reversed() ? shown : 0.0f;
            anchorMax[axis] = Reversed() ? 1.0f : shown;
            // Only the anchors along the slider's axis change; those across it keep their layout.
            fill->SetAnchors(anchorMin, anchorMax);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin = handle->GetAnchorMin();
        Vector2 anchorMax = handle->GetAnchorMax();
        anchorMin[axis] = shown;
        anchorMax[axis] = shown;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

// The track is the handle's parent, else the fill's parent, else this object's rectangle. If none
// is available or the point cannot be converted, the value stays as it is.
void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.Get()) track = handle->GetParentRect();
    if (track == nullptr) {
        if (RectTransform* fill = fillRect.Get()) track = fill->GetParentRect();
    }
    if (track == nullptr) track = RectTransform::Cast(GetTransform());
    Vector2 local;
    if (track == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, local)) {
        return;
    }
    const int axis = Axis();
    const Rect rect = track->GetRect();
    const float length = rect.Size()[axis];
    if (length <= 0.0f) return;
    // A track starting at -100 with length 200 and a pointer at -50 gives 0.25, which a reversed
    // slider takes as 0.75. Clamping holds the value at the end when a drag runs past the track.
    const float along = Mathf::Clamp01((local[axis] - rect.Position()[axis]) / length);
    SetNormalizedValue(Reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base records the press and shows the Pressed look before the value jumps to the pointer.
    Selectable::OnPointerDown(eventData);
    if (IsInteractableNow()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractableNow()) UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Without a threshold the handle follows the pointer from its first small movement.
    eventData.useDragThreshold = false;
}

}  // namespace engine

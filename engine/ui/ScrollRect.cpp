// Scroll view motion. Bounds are measured in the viewport's space; content smaller than
// the viewport counts as viewport-sized, grown about its pivot, so that it rests against
// the side its pivot names and the hidden length is never negative.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Moves a content rectangle inside a viewport by drag, glide, spring and normalised position, all
// worked out from the two rectangles UpdateBounds measures. CalculateOffset reads those stored
// rectangles without measuring, so its callers refresh them first. OnBeginDrag records start
// points and OnDrag places the content relative to them; meanwhile LateUpdate turns the motion
// into a velocity, which it spends after release. LateUpdate also compares position and bounds
// with the values it last stored, by exact equality, and runs the listeners there, so several
// moves within a frame give one notification.
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// How far the content follows a drag that is `overStretching` past its edge: less and
// less, never more than the viewport's size.
float RubberDelta(float overStretching, float viewSize) {
    // Guards the division below. With a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) *
    // 100, about 35.5; the result approaches 100 as the overshoot grows.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

// The cast is unchecked, so without a viewport this component must sit on an object whose
// transform is a RectTransform.
RectTransform& ScrollRect::GetViewRect() const {
    if (RectTransform* rect = viewport.Get()) return *rect;
    return *static_cast<RectTransform*>(GetTransform());
}

Rect ScrollRect::GetContentBounds() {
    UpdateBounds();
    return m_contentBounds;
}

Rect ScrollRect::GetViewBounds() {
    UpdateBounds();
    return m_viewBounds;
}

// Without content the content bounds become an empty rectangle while the view bounds are still
// refreshed. All four corners are converted and enclosed, so a scaled or rotated content yields
// its axis-aligned box in viewport space.
void ScrollRect::UpdateBounds() {
    RectTransform& view = GetViewRect();
    m_viewBounds = view.GetRect();
    const RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) {
        m_contentBounds = Rect();
        return;
    }
    const auto corners = contentRect->GetWorldCorners();
    const Matrix4x4 toView = view.GetWorldToLocalMatrix();
    Vector2 min(Mathf::Infinity, Mathf::Infinity);
    Vector2 max(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
    for (const Vector3& corner : corners) {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        min = Vector2::Min(min, Vector2(local.x, local.y));
        max = Vector2::Max(max, Vector2(local.x, local.y));
    }
    Vector2 size = max - min;
    Vector2 center = (min + max) * 0.5f;
    const Vector2 pivot = contentRect->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = m_viewBounds.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Shifting the centre keeps the pivot's side in place while the size grows. For a view
            // of 0..100 and content at 0..40 with pivot 0, the excess is 60 and the centre moves
            // from 20 to 50, giving 0..100 with the left edge unmoved.
            center[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = m_viewBounds.Size()[axis];
        }
    }
    m_contentBounds = Rect(center - size * 0.5f, size);
}

// Returns the correction that brings the content back to the viewport's edge after a further move
// by `delta`; zero means no edge is exceeded or the axis is disabled. With a view of 0..100 and
// content at 0..300, a delta of 20 puts the left edge at 20, so offset.x is -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = m_contentBounds.Min() + delta;
    const Vector2 max = m_contentBounds.Max() + delta;
    if (horizontal) {
        if (min.x > m_viewBounds.XMin()) {
            offset.x = m_viewBounds.XMin() - min.x;
        } else if (max.x < m_viewBounds.XMax()) {
            offset.x = m_viewBounds.XMax() - max.x;
        }
    }
    if (vertical) {
        // The top edge wins over the bottom one, so a list too short to scroll sits at the top.
        if (max.y < m_viewBounds.YMax()) {
            offset.y = m_viewBounds.YMax() - max.y;
        } else if (min.y > m_viewBounds.YMin()) {
            offset.y = m_viewBounds.YMin() - min.y;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) return;
    const Vector2 current = contentRect->GetAnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x == current.x && position.y == current.y) return;
    contentRect->SetAnchoredPosition(position);
    // Measured again at once, so code later in the same frame sees bounds that match the new
    // position.
    UpdateBounds();
}

// ---- Normalised position --------------------------------------------------------------------

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
    const float viewMin = m_viewBounds.Min()[axis];
    const float contentMin = m_contentBounds.Min()[axis];
    // Nothing is hidden, so the division is skipped and the result is just one end or the other.
    if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

// Shifts the content by the gap between its wanted and present minimum. With a view starting at 0,
// content at -50..250 and value 0.5, 200 is hidden, the wanted minimum is -100 and the content
// moves by -50. The position is written directly, not through SetContentAnchoredPosition, so a
// disabled axis moves too.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) return;
    UpdateBounds();
    const float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
    const float wantedMin = m_viewBounds.Min()[axis] - value * hidden;
    Vector2 position = contentRect->GetAnchoredPosition();
    const float moved = position[axis] + wantedMin - m_contentBounds.Min()[axis];
    // Differences up to 0.01 are ignored, so setting the position already shown neither moves the
    // content nor stops its glide.
    if (std::fabs(position[axis] - moved) > 0.01f) {
        position[axis] = moved;
        contentRect->SetAnchoredPosition(position);
        m_velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

Vector2 ScrollRect::GetNormalizedPosition() {
    return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

float ScrollRect::GetHorizontalNormalizedPosition() {
    return NormalizedPosition(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalizedPosition(position, 0);
}

float ScrollRect::GetVerticalNormalizedPosition() {
    return NormalizedPosition(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition(position, 1);
}

// ---- Dragging ------------------------------------------------------------------------------------

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Ends a running glide before a drag starts; OnBeginDrag itself leaves the velocity alone.
    m_velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || content.Get() == nullptr) return;
    UpdateBounds();
    m_pointerStartLocal = Vector2::Zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewRect(), eventData.position,
                                                             m_pointerStartLocal);
    m_contentStartPosition = content->GetAnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_dragging || !IsActiveAndEnabled() || content.Get() == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetViewRect(), eventData.position, local))
        return;
    UpdateBounds();
    // Measured from the drag's start, not from the last event, so rubber-band shortening and
    // rounding do not build up over a long drag.
    Vector2 position = m_contentStartPosition + (local - m_pointerStartLocal);
    // The stored bounds belong to the current position, so the offset is asked for the difference
    // to it, not for the absolute position.
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has just put the content exactly on the edge; subtracting the damped
            // amount lets it out again. Dragged 100 past the left edge of a view 100 wide, the
            // offset is -100 and the content ends about 35.5 past the edge.
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], m_viewBounds.Size()[axis]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, since LateUpdate glides on with it once m_dragging is false.
    m_dragging = false;
}

void ScrollRect::OnDisable() {
    // Clearing the flag makes OnDrag ignore the rest of an interrupted drag if the view is enabled
    // again.
    m_dragging = false;
    m_velocity = Vector2::Zero();
}

// ---- Motion ---------------------------------------------------------------------------------------

void ScrollRect::LateUpdate() {
    RectTransform* contentRect = content.Get();
    if (contentRect == nullptr) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!m_dragging && dt > 0.0f && (offset != Vector2::Zero() || m_velocity != Vector2::Zero())) {
        Vector2 position = contentRect->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (!AxisEnabled(axis)) {
                m_velocity[axis] = 0.0f;
                continue;
            }
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_velocity[axis];
                // The axis velocity goes in and comes back through `speed`, so a glide that
                // crosses the edge runs into the spring without a jump in speed.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                m_velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the decay independent of frame rate: at 0.135, two steps of 0.5
                // s keep about 0.367 each, together the same 0.135 as one step of a second.
                m_velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Must come before the content is moved, while the bounds still match the old position
            // that this delta is taken from.
            position += CalculateOffset(position - contentRect->GetAnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && inertia && dt > 0.0f) {
        // m_prevPosition still holds the position of the previous pass here, so this has to run
        // before it is overwritten below.
        const Vector2 measured = (contentRect->GetAnchoredPosition() - m_prevPosition) / dt;
        // Blending evens out jerky pointer input: at 60 frames per second each frame contributes
        // about a sixth of its measured speed.
        m_velocity = Vector2::Lerp(m_velocity, measured, dt * 10.0f);
    }
    const Vector2 now = contentRect->GetAnchoredPosition();
    if (!m_hasPrevious || !Same(m_viewBounds, m_prevViewBounds) ||
        !Same(m_contentBounds, m_prevContentBounds) || now.x != m_prevPosition.x ||
        now.y != m_prevPosition.y) {
        // The first pass only records a starting state; there is no earlier one to have changed
        // from.
        const bool first = !m_hasPrevious;
        m_prevViewBounds = m_viewBounds;
        m_prevContentBounds = m_contentBounds;
        m_prevPosition = now;
        m_hasPrevious = true;
        // Runs after the previous values are stored, so content moved by a listener counts as a
        // new change in the next pass.
        if (!first) onValueChanged.Invoke(GetNormalizedPosition());
    }
}

}  // namespace engine

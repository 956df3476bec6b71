// Rectangle placement: every setter recomputes the rectangle and the local position at
// once and hands a changed size down to the children, so reading a position right after
// a change is already correct; layout controllers and canvases hear about the change.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/FieldLoadListener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/detail/Liveness.h"

namespace engine {
namespace {

// Turns the anchors, anchored position, size delta and pivot into a rectangle around the pivot and
// a local position. Setters write the fields and call Recalculate, which stores both results,
// notes the fields as applied and, if the rectangle changed, goes on to the child rectangles and
// marks the layout for rebuild. A local position set from elsewhere runs the other way, through
// OnTransformChanged into the anchored position, and m_applying keeps the two directions apart.
// Fields written by a loader pass no setter and wait for ApplyLoadedFields.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// The builder gets pointers to the members themselves, so a load runs no setter and the rectangle
// stays stale until the fields are applied.
void RectTransform::DescribeFields(TypeBuilder<RectTransform>& builder) {
    builder.Field("anchorMin", &RectTransform::m_anchorMin);
    builder.Field("anchorMax", &RectTransform::m_anchorMax);
    builder.Field("anchoredPosition", &RectTransform::m_anchoredPosition);
    builder.Field("sizeDelta", &RectTransform::m_sizeDelta);
    builder.Field("pivot", &RectTransform::m_pivot);
    // The UI system applies loaded fields only for the rects it was told about.
    SetFieldLoadListener(typeid(RectTransform), [](Component& rect) {
        UISystem::NoteLoadedFields(static_cast<RectTransform&>(rect));
    });
}

RectTransform* RectTransform::Of(const GameObject* object) {
    return object != nullptr ? Cast(object->GetTransform()) : nullptr;
}

RectTransform* RectTransform::GetParentRect() const {
    return Cast(GetParent());
}

// The component walk and its dynamic_casts run again only when the hierarchy generation has moved
// on. The result refers to the cache itself, which a later call may refill in place, so don't hold
// it across hierarchy changes.
const RectTransform::LayoutParts& RectTransform::GetLayoutParts() const {
    const uint64_t generation = UISystem::HierarchyGeneration();
    if (m_layoutPartsGeneration == generation) return m_layoutParts;
    m_layoutPartsGeneration = generation;
    LayoutParts& parts = m_layoutParts;
    parts.elements.clear();
    parts.selfControllers.clear();
    parts.controllers.clear();
    parts.hasGroup = false;
    const GameObject& object = *GetGameObject();
    for (size_t i = 0; i < object.GetComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(component);
        auto* controller = dynamic_cast<ILayoutController*>(component);
        // Liveness is judged only while the cache is filled, so a component that is enabled later
        // stays out until the generation changes.
        if ((element == nullptr && controller == nullptr) || !detail::IsLive(*component)) continue;
        if (element != nullptr) parts.elements.push_back(element);
        if (controller == nullptr) continue;
        // A component that is both element and controller is listed in both roles, but as a
        // controller it goes into just one of the two controller lists.
        if (dynamic_cast<ILayoutSelfController*>(component) != nullptr) {
            parts.selfControllers.push_back(controller);
        } else {
            parts.controllers.push_back(controller);
        }
        parts.hasGroup = parts.hasGroup || dynamic_cast<ILayoutGroup*>(component) != nullptr;
    }
    return parts;
}

// ---- Placement ------------------------------------------------------------------------------

void RectTransform::SetAnchorMin(Vector2 anchor) {
    m_anchorMin = anchor;
    Recalculate();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    m_anchorMax = anchor;
    Recalculate();
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    Recalculate();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    m_anchoredPosition = position;
    Recalculate();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    m_sizeDelta = sizeDelta;
    Recalculate();
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    Recalculate();
}

// With anchored position 10, size delta 100 and pivot 0.5 on an axis, the two offsets are -40 and
// 60. Their difference is the size delta.
Vector2 RectTransform::GetOffsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

// Moving the lower corner by some change takes it off the size and shifts the pivot by the share
// above it, so the upper offset holds. Going from -40 to -20 in the example above makes the size
// delta 80 and the anchored position 20, and the upper offset is still 60.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - GetOffsetMin();
    m_sizeDelta -= change;
    m_anchoredPosition += Vector2::Scale(change, Vector2::One() - m_pivot);
    Recalculate();
}

// The mirror case: the size grows by the change and the pivot follows by its own fraction. Going
// from 60 to 80 makes the size delta 120 and the anchored position 20, and the lower offset is
// still -40.
void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - GetOffsetMax();
    m_sizeDelta += change;
    m_anchoredPosition += Vector2::Scale(change, m_pivot);
    Recalculate();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect parent = ParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    // Takes off what the anchors already span: in a parent 400 wide with anchors 0.25 and 0.75, a
    // size of 300 stores a delta of 100. With separate anchors the size still follows later
    // changes of the parent.
    m_sizeDelta[i] = size - parentSize * (m_anchorMax[i] - m_anchorMin[i]);
    Recalculate();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    m_anchorMin[axis] = anchor;
    m_anchorMax[axis] = anchor;
    m_sizeDelta[axis] = size;
    // The offset runs from the chosen edge to the pivot, so it is negative from the top or right.
    // Inset 10, size 50 and pivot 0.5 give -35 there and 35 from the bottom or left.
    m_anchoredPosition[axis] =
        fromEnd ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
    Recalculate();
}

// ---- Geometry ---------------------------------------------------------------------------------

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = m_rect;
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& toWorld = GetLocalToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

bool RectTransform::WorldToLocalOnPlane(Vector3 worldPoint, Vector2& localPoint) const {
    // Solving origin + a X + b Y = point in the least-squares sense projects the point
    // onto the plane along its normal; it costs no matrix inverse, which matters because
    // every raycast runs this for each target.
    const Matrix4x4& m = GetLocalToWorldMatrix();
    const Vector3 axisX(m.m[0], m.m[1], m.m[2]);
    const Vector3 axisY(m.m[4], m.m[5], m.m[6]);
    const Vector3 d = worldPoint - Vector3(m.m[12], m.m[13], m.m[14]);
    const float xx = Vector3::Dot(axisX, axisX);
    const float xy = Vector3::Dot(axisX, axisY);
    const float yy = Vector3::Dot(axisY, axisY);
    const float det = xx * yy - xy * xy;
    // The determinant vanishes when the axes are parallel or one has no length, as with a zero
    // scale. The caller's localPoint is then left alone.
    if (std::fabs(det) < 1e-20f) return false;
    const float xd = Vector3::Dot(axisX, d);
    const float yd = Vector3::Dot(axisY, d);
    // Cramer's rule on the two dot-product equations, which also holds for scaled or skewed axes.
    // With both axes of length 2 and d = (6, 4, 0), det is 16 and the result is (3, 2).
    localPoint = Vector2((yy * xd - xy * yd) / det, (xx * yd - xy * xd) / det);
    return true;
}

bool RectTransform::ContainsWorldPoint(Vector3 worldPoint) const {
    Vector2 local;
    if (!WorldToLocalOnPlane(worldPoint, local)) return false;
    return local.x >= m_rect.XMin() && local.x <= m_rect.XMax() && local.y >= m_rect.YMin() &&
           local.y <= m_rect.YMax();
}

// ---- Keeping in step ---------------------------------------------------------------------------

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = GetParentRect();
    return parent != nullptr ? parent->m_rect : Rect();
}

// The reference point lies between the anchors at the pivot's fraction. For a parent from -200 to
// 200, anchors 0 and 0.5 and pivot 0.5, the fraction is 0.25 and the point is -100.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

void RectTransform::Recalculate() {
    const Rect parent = ParentRect();
    const Rect oldRect = m_rect;
    const Vector2 size = Vector2::Scale(parent.Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    // The pivot is the local origin, so a size of 100 with pivot 0.5 starts at -50.
    m_rect = Rect(-Vector2::Scale(m_pivot, size), size);
    const Vector2 position = AnchorReference(parent) + m_anchoredPosition;
    const Vector3 local = GetLocalPosition();
    if (local.x != position.x || local.y != position.y) {
        // While this is set, OnTransformChanged ignores the write; otherwise it would derive the
        // anchored position again from a value that came from it. The fields don't govern z, so it
        // is passed through.
        m_applying = true;
        SetLocalPosition(Vector3(position.x, position.y, local.z));
        m_applying = false;
    }
    m_fieldsLocalPosition = GetLocalPosition();
    RememberApplied();
    // Children read this object's m_rect through ParentRect, so it has to be stored before they
    // are told.
    AfterRectChanged(!Same(oldRect, m_rect));
}

// The reverse of Recalculate's position step. Without RememberApplied, the new anchored position
// would look like a loaded field still waiting to be applied.
void RectTransform::AdoptLocalPosition() {
    const Vector3 local = GetLocalPosition();
    m_anchoredPosition = Vector2(local.x, local.y) - AnchorReference(ParentRect());
    m_fieldsLocalPosition = local;
    RememberApplied();
}

// A move alone concerns nobody but the object; a new size or pivot moves the children's
// reference rectangle and may change what a layout around or inside it decides.
void RectTransform::AfterRectChanged(bool sizeOrPivotChanged) {
    if (!sizeOrPivotChanged) return;
    for (int i = 0; i < GetChildCount(); ++i) {
        // The descent ends at a child whose own rectangle comes out the same, such as one with
        // equal anchors, which is only moved. A plain Transform ends it too, so rectangles below
        // one are not reached.
        if (auto* child = Cast(GetChild(i))) child->Recalculate();
    }
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::RememberApplied() {
    // The order must match the indices compared in HasUnappliedFields.
    m_applied = {m_anchorMin, m_anchorMax, m_anchoredPosition, m_sizeDelta, m_pivot};
}

bool RectTransform::HasUnappliedFields() const {
    return !(Same(m_applied[0], m_anchorMin) && Same(m_applied[1], m_anchorMax) &&
             Same(m_applied[2], m_anchoredPosition) && Same(m_applied[3], m_sizeDelta) &&
             Same(m_applied[4], m_pivot));
}

void RectTransform::ApplyLoadedFields() {
    if (HasUnappliedFields()) Recalculate();
}

void RectTransform::OnTransformChanged() {
    if (!m_applying) AdoptLocalPosition();
}

void RectTransform::OnParentChanged() {
    UISystem::NotifyHierarchyChanged();
    const Vector3 local = GetLocalPosition();
    if (local.x == m_fieldsLocalPosition.x && local.y == m_fieldsLocalPosition.y &&
        local.z == m_fieldsLocalPosition.z) {
        // Local values kept (SetParent without keeping the world placement, as a template
        // instance is put under its screen): the fields stay and place it in the new parent.
        Recalculate();
        return;
    }
    // The world placement was kept: the size delta stays, so the size follows the new
    // parent, and the anchored position is what puts the object where it already is.
    const Rect parent = ParentRect();
    const Rect oldRect = m_rect;
    // This is Recalculate's size step without its position step, which would move the object to
    // where the old anchored position puts it in the new parent.
    const Vector2 size = Vector2::Scale(parent.Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_rect = Rect(-Vector2::Scale(m_pivot, size), size);
    AdoptLocalPosition();
    AfterRectChanged(!Same(oldRect, m_rect));
}

void RectTransform::OnChildrenChanged() {
    UISystem::NotifyHierarchyChanged();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnCloned(const Component& original, const CloneContext& context) {
    Transform::OnCloned(original, context);
    // Runs after the base class has done its part, so the local position ends up as the one the
    // placement fields give.
    Recalculate();
}

}  // namespace engine

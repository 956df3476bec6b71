// The transform of every UI object: a rectangle placed relative to its parent's
// rectangle by anchors (fractions of the parent), a pivot (a fraction of itself), an
// anchored position (pivot from the anchor reference point) and a size delta (size beyond
// the anchors' span). The Transform's local position is derived from these and kept in
// step eagerly: a change here moves the object and resizes its children at once, and a
// local position set through Transform moves the anchored position along with it.
#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Bottom, Top };

class ILayoutElement;
class ILayoutController;

class RectTransform final : public Transform {
public:
    RectTransform() = default;

    // The transform as a RectTransform, or null for a plain one. An exact type test: the
    // layout and raycast walks ask this for every node, where a dynamic_cast would cost
    // more than the work itself.
    [[nodiscard]] static RectTransform* Cast(Transform* transform) {
        return transform != nullptr && typeid(*transform) == typeid(RectTransform)
                   ? static_cast<RectTransform*>(transform)
                   : nullptr;
    }
    [[nodiscard]] static const RectTransform* Cast(const Transform* transform) {
        return Cast(const_cast<Transform*>(transform));
    }

    // The live layout components of this object (enabled, active in hierarchy), kept until
    // the UI hierarchy changes (UISystem::HierarchyGeneration). A component that implements
    // a layout interface outside engine/ui must call UISystem::NotifyHierarchyChanged from
    // its OnEnable and OnDisable.
    struct LayoutParts {
        std::vector<ILayoutElement*> elements;
        std::vector<ILayoutController*> selfControllers;  // content size fitters
        std::vector<ILayoutController*> controllers;      // the other controllers (groups)
        bool hasGroup = false;
        [[nodiscard]] bool HasControllers() const { return !selfControllers.empty() || !controllers.empty(); }
    };
    [[nodiscard]] const LayoutParts& GetLayoutParts() const;

    // ---- Placement ------------------------------------------------------------------------
    [[nodiscard]] Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    [[nodiscard]] Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    // Pivot from the anchor reference point, in parent units.
    [[nodiscard]] Vector2 GetAnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    // Size minus the part the anchors span of the parent; with equal anchors, the size.
    [[nodiscard]] Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // 0..1 of the rectangle, from its bottom-left corner; the point it rotates and scales about.
    [[nodiscard]] Vector2 GetPivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    // The lower-left corner's offset from the lower-left anchor, and the upper-right
    // corner's from the upper-right anchor; setting one keeps the other corner in place.
    [[nodiscard]] Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    [[nodiscard]] Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Gives the rectangle this size along the axis, whatever the anchors span.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` away from it, `size` long
    // along that axis (what layout groups use to place their children).
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // ---- Geometry ---------------------------------------------------------------------------
    // In local space: the pivot is the origin.
    [[nodiscard]] Rect GetRect() const { return m_rect; }
    [[nodiscard]] Vector2 GetSize() const { return m_rect.Size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetLocalCorners() const;
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The local point of this rectangle under a world point, found on the rectangle's
    // plane (along its normal); false when the plane is seen edge-on.
    [[nodiscard]] bool WorldToLocalOnPlane(Vector3 worldPoint, Vector2& localPoint) const;
    // True when the world point, dropped onto the rectangle's plane, lies inside it
    // (edges included).
    [[nodiscard]] bool ContainsWorldPoint(Vector3 worldPoint) const;

    // The RectTransform of an object, or null for a plain Transform.
    [[nodiscard]] static RectTransform* Of(const GameObject* object);
    [[nodiscard]] RectTransform* GetParentRect() const;

    // Applies placement fields written straight into the component (by a template loader)
    // since the last change; the UI system calls this for the loaded rects under its canvases.
    void ApplyLoadedFields();
    // True while fields written straight into the component wait to be applied.
    [[nodiscard]] bool HasUnappliedFields() const;

    // Template field names: anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot.
    static void DescribeFields(TypeBuilder<RectTransform>& builder);

protected:
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnTransformChanged() override;
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    // The parent's rectangle in the parent's local space (empty at the origin without one).
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;
    // Recomputes the rectangle and the local position from the placement fields.
    void Recalculate();
    // Takes the anchored position from the current local position (kept size).
    void AdoptLocalPosition();
    void AfterRectChanged(bool sizeOrPivotChanged);
    void RememberApplied();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector2 m_pivot{0.5f, 0.5f};
    Rect m_rect{-50.0f, -50.0f, 100.0f, 100.0f};
    // The fields as last applied, to notice values written straight into them.
    mutable LayoutParts m_layoutParts;
    mutable uint64_t m_layoutPartsGeneration = 0;
    std::array<Vector2, 5> m_applied{Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(),
                                     Vector2(100.0f, 100.0f), Vector2(0.5f, 0.5f)};
    bool m_applying = false;  // the local position is being written from the fields
    // The local position the fields last stood for. A new parent that finds it unchanged was
    // set keeping local values, so the fields (anchored position, size delta) are kept too.
    Vector3 m_fieldsLocalPosition;
};

ENGINE_COMPONENT_DESCRIBED(RectTransform, "RectTransform", Transform, &RectTransform::DescribeFields);

}  // namespace engine

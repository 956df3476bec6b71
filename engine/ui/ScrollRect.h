// A scroll view: a content rectangle the pointer drags inside a viewport (clip it with a
// RectMask on the viewport), horizontally and/or vertically. Past the content's edges it
// moves freely, stretches back elastically, or is clamped; released, it glides on with
// its velocity, decelerating (decelerationRate is the share of velocity kept after one
// second). The normalised position per axis is (viewport min - content min) / (content
// size - viewport size): 0 shows the content's left or bottom end, 1 its right or top
// end. Each change of position or size runs the value-changed listeners. The drag
// handlers are virtual and public, so a paged or nested view can override them, call
// them, or route a drag to them itself. Moves on unscaled time, in LateUpdate.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // ---- Position ----------------------------------------------------------------------
    [[nodiscard]] Vector2 GetNormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    [[nodiscard]] float GetHorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    [[nodiscard]] float GetVerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    // Content units per second.
    [[nodiscard]] Vector2 GetVelocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2::Zero(); }
    [[nodiscard]] bool IsDragging() const { return m_dragging; }
    // The viewport's rectangle (this object's own when no viewport is set).
    [[nodiscard]] RectTransform& GetViewRect() const;
    // The content's and the viewport's bounds in the viewport's local space, as of now.
    [[nodiscard]] Rect GetContentBounds();
    [[nodiscard]] Rect GetViewBounds();

    // ---- Drag handling ----------------------------------------------------------------------
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to pull back past an edge
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of gliding
    UIEvent<Vector2> onValueChanged;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    // Moves the content, on the enabled axes only.
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    void UpdateBounds();
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetNormalizedPosition(float value, int axis);
    [[nodiscard]] float NormalizedPosition(int axis);
    [[nodiscard]] bool AxisEnabled(int axis) const { return axis == 0 ? horizontal : vertical; }

    Rect m_viewBounds;
    Rect m_contentBounds;
    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    Vector2 m_prevPosition;
    Rect m_prevViewBounds;
    Rect m_prevContentBounds;
    bool m_hasPrevious = false;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::pair<std::string_view, ScrollRect::MovementType> values[] = {
        {"Unrestricted", ScrollRect::MovementType::Unrestricted},
        {"Elastic", ScrollRect::MovementType::Elastic},
        {"Clamped", ScrollRect::MovementType::Clamped}};
};

ENGINE_COMPONENT(ScrollRect, Behaviour, content, viewport, horizontal, vertical, movementType, elasticity,
                 inertia, decelerationRate);

}  // namespace engine

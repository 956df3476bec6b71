// A value between a minimum and a maximum (whole numbers optional), shown by a fill
// rectangle that spans the covered part of its parent (or a filled image's fill amount)
// and a handle placed at the value; pressing or dragging along it sets the value. Every
// change runs the value-changed listeners with the new value.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    [[nodiscard]] float GetValue() const { return m_value; }
    // Clamped to the range (and rounded with whole numbers); notifies when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 of the range.
    [[nodiscard]] float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);
    [[nodiscard]] float GetMinValue() const { return m_minValue; }
    [[nodiscard]] float GetMaxValue() const { return m_maxValue; }
    // Sets both bounds; the value is brought into the new range (notifying when it moves).
    void SetRange(float minValue, float maxValue);
    [[nodiscard]] bool GetWholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    [[nodiscard]] Direction GetDirection() const { return m_direction; }
    void SetDirection(Direction direction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    Handle<RectTransform> fillRect;    // stretched over the covered part of its parent
    Handle<RectTransform> handleRect;  // placed at the value within its parent
    UIEvent<float> onValueChanged;

    // Template field names: minValue, maxValue, wholeNumbers, value, direction, fillRect,
    // handleRect (and Selectable's).
    static void DescribeFields(TypeBuilder<Slider>& builder);

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);
    [[nodiscard]] int Axis() const;
    [[nodiscard]] bool Reversed() const;

    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    float m_value = 0.0f;
    Direction m_direction = Direction::LeftToRight;
};

template <>
struct EnumNames<Slider::Direction> {
    static constexpr std::pair<std::string_view, Slider::Direction> values[] = {
        {"LeftToRight", Slider::Direction::LeftToRight},
        {"RightToLeft", Slider::Direction::RightToLeft},
        {"BottomToTop", Slider::Direction::BottomToTop},
        {"TopToBottom", Slider::Direction::TopToBottom}};
};

ENGINE_COMPONENT_DESCRIBED(Slider, "Slider", Selectable, &Slider::DescribeFields);

}  // namespace engine

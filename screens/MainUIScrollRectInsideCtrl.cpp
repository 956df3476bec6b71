/*
 * Gives a drag gesture to one of two nested scroll views by switching the other off. The begin
 * event only opens the gesture, the first drag event picks the taker by its angle, and later
 * events follow the view that is still enabled. The end event, or being disabled midway, enables
 * both again and rearms the choice.
 */
#include "screens/MainUIScrollRectInsideCtrl.h"

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

using namespace engine;

namespace {
constexpr float kSidewaysFrom = 45.0f;  // degrees from straight up
constexpr float kSidewaysTo = 135.0f;
}  // namespace

void MainUIScrollRectInsideCtrl::Awake() {
    thisScrollRect = GetComponent<ScrollRectBase>();
}

void MainUIScrollRectInsideCtrl::OnDisable() {
    // Hidden mid-gesture, its end never comes: leave neither view switched off.
    if (m_inGesture) EnableBoth();
}

void MainUIScrollRectInsideCtrl::EnableBoth() {
    if (ScrollRectBase* own = thisScrollRect.Get()) own->SetEnabled(true);
    if (ScrollRectBase* other = anotherScrollRect.Get()) other->SetEnabled(true);
    bFirstDrag = true;
    m_inGesture = false;
}

ScrollRectBase* MainUIScrollRectInsideCtrl::Chosen() const {
    ScrollRectBase* own = thisScrollRect.Get();
    if (own != nullptr && own->IsEnabled()) return own;
    ScrollRectBase* other = anotherScrollRect.Get();
    return other != nullptr && other->IsEnabled() ? other : nullptr;
}

void MainUIScrollRectInsideCtrl::OnBeginDrag(PointerEventData&) {
    m_inGesture = true;
    if (ScrollRectBase* other = anotherScrollRect.Get()) other->SetEnabled(false);
}

void MainUIScrollRectInsideCtrl::OnDrag(PointerEventData& eventData) {
    ScrollRectBase* other = anotherScrollRect.Get();
    if (other == nullptr) return;
    const bool first = bFirstDrag;
    if (first) {
        bFirstDrag = false;
        const float angle = Vector2::Angle(eventData.delta, Vector2::Up());
        // Both bounds count as sideways. A delta of (10, 5) lies about 63 degrees from up and is
        // sideways; (2, -10) lies about 169 degrees from it and is vertical.
        const bool sideways = angle >= kSidewaysFrom && angle <= kSidewaysTo;
        // Sideways goes to the horizontal view of the two, up or down to the vertical one.
        const bool thisTakesIt = sideways ? !thisIsUpAndDown : thisIsUpAndDown;
        if (ScrollRectBase* own = thisScrollRect.Get()) own->SetEnabled(thisTakesIt);
        other->SetEnabled(!thisTakesIt);
    }
    ScrollRectBase* chosen = Chosen();
    if (chosen == nullptr) return;
    // The taker is known only now, so its begin is sent here, ahead of the same event as its first
    // drag.
    if (first) chosen->OnBeginDragInternal(eventData);
    chosen->OnDragInternal(eventData);
}

void MainUIScrollRectInsideCtrl::OnEndDrag(PointerEventData& eventData) {
    // Must come before EnableBoth: with both views enabled, Chosen returns this one even if the
    // other took the gesture.
    if (ScrollRectBase* chosen = Chosen()) chosen->OnEndDragInternal(eventData);
    EnableBoth();
}

void MainUIScrollRectInsideCtrl::OnPointerClick(PointerEventData&) {
    if (Event_OnClick) Event_OnClick();
}

// The relay holds no press state: the event system pairs downs and ups.
#include "framework/OnButtonPressed.h"

void OnButtonPressed::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    if (pressAction) pressAction();
}

void OnButtonPressed::OnPointerUp(engine::PointerEventData& eventData) {
    (void)eventData;
    if (upAction) upAction();
}

void OnButtonPressed::OnPointerExit(engine::PointerEventData& eventData) {
    (void)eventData;
}

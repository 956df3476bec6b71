// Toggle values and groups.
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

// Clicks and both public setters meet in Set, which lets the joined group refuse switching off,
// then updates the graphic, the group and the listeners in that order. m_group is the group
// wanted, while m_registeredGroup is the one joined.
void Toggle::DescribeFields(TypeBuilder<Toggle>& builder) {
    builder.Field("isOn", &Toggle::m_isOn);
    builder.Field("graphic", &Toggle::graphic);
    builder.Field("group", &Toggle::m_group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(m_group.Get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = m_registeredGroup.Get()) group->UnregisterToggle(*this);
    // m_group is kept, so OnEnable can join the same group again.
    m_registeredGroup.Reset();
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_registeredGroup.Get(); old != nullptr && old != group)
        old->UnregisterToggle(*this);
    m_group = group;
    m_registeredGroup.Reset();
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        m_registeredGroup = group;
        // A toggle that joins while on turns the others off, so the latest to join wins.
        if (m_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* group = m_registeredGroup.Get();
    if (!on && group != nullptr && group->KeepsGroupOn(*this)) return;
    m_isOn = on;
    ShowGraphic();
    // Runs even when notify is false, and toggles turned off this way still run their own
    // listeners.
    if (on && group != nullptr) group->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic() const {
    if (Graphic* check = graphic.Get()) check->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractableNow()) SetIsOn(!m_isOn);
}

}  // namespace engine

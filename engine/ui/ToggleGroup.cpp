// Group bookkeeping. A group turns its other toggles off directly (not through SetIsOn),
// because a group that refuses switching off would otherwise refuse its own change.
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

namespace engine {

// The group holds handles to its enabled toggles in joining order, and a toggle enters and leaves
// through its SetGroup and OnDisable. Toggle::Set asks KeepsGroupOn before switching off and calls
// NotifyToggleOn after switching on. Destroyed toggles are skipped when read. A second
// registration of the same toggle changes nothing.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
    const Handle<Toggle> handle(&toggle);
    for (const Handle<Toggle>& existing : m_toggles) {
        if (existing == handle) return;
    }
    m_toggles.push_back(handle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    // Also drops handles whose toggle is gone, so dead entries do not pile up.
    std::erase_if(m_toggles,
                  [&](const Handle<Toggle>& handle) { return handle.Get() == &toggle || !handle.IsValid(); });
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Handle<Toggle>& handle : m_toggles) {
        if (const Toggle* toggle = handle.Get(); toggle != nullptr && toggle->IsOn()) return true;
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result;
    for (const Handle<Toggle>& handle : m_toggles) {
        if (Toggle* toggle = handle.Get(); toggle != nullptr && toggle->IsOn()) result.push_back(toggle);
    }
    return result;
}

bool ToggleGroup::KeepsGroupOn(const Toggle& toggle) const {
    // A toggle that is already off holds nothing, so it never blocks. If A and B are both on,
    // either may switch off, but the one left is then refused.
    if (allowSwitchOff || !toggle.IsOn()) return false;
    for (const Handle<Toggle>& handle : m_toggles) {
        const Toggle* other = handle.Get();
        if (other != nullptr && other != &toggle && other->IsOn()) return false;
    }
    return true;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Indexing: a value-changed listener may join or leave the group.
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        Toggle* other = m_toggles[i].Get();
        if (other == nullptr || other == &toggle || !other->IsOn()) continue;
        // Value and graphic change before the listeners run, so a listener reading this toggle
        // sees it off.
        other->m_isOn = false;
        other->ShowGraphic();
        other->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff() {
    for (size_t i = 0; i < m_toggles.size(); ++i) {
        Toggle* toggle = m_toggles[i].Get();
        if (toggle == nullptr || !toggle->IsOn()) continue;
        toggle->m_isOn = false;
        toggle->ShowGraphic();
        toggle->onValueChanged.Invoke(false);
    }
}

}  // namespace engine

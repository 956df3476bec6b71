// Keeps at most one of its toggles on (radio buttons, tabs). With allowSwitchOff false
// one toggle always stays on once any is.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Behaviour {
public:
    [[nodiscard]] bool AnyTogglesOn() const;
    // The toggles of the group that are on, in the order they joined.
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off (allowed whatever allowSwitchOff says), notifying each.
    void SetAllTogglesOff();
    // Called by a toggle that turned on: the others turn off.
    void NotifyToggleOn(Toggle& toggle);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    // With switching off refused, is `toggle` the one keeping the group on?
    [[nodiscard]] bool KeepsGroupOn(const Toggle& toggle) const;

    bool allowSwitchOff = false;

private:
    std::vector<Handle<Toggle>> m_toggles;
};

ENGINE_COMPONENT(ToggleGroup, Behaviour, allowSwitchOff);

}  // namespace engine

// An on/off switch: a click flips it, its check graphic shows while it is on, and every
// change of the value runs the value-changed listeners with the new value. In a group,
// turning one toggle on turns the others off, and the last one on cannot be switched off
// unless the group allows it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    [[nodiscard]] bool IsOn() const { return m_isOn; }
    // Changes the value and notifies the listeners (and the group) when it changed.
    void SetIsOn(bool on);
    // Changes the value without telling the listeners.
    void SetIsOnWithoutNotify(bool on);

    [[nodiscard]] ToggleGroup* GetGroup() const { return m_group.Get(); }
    // Joins a group (null leaves the current one).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    Handle<Graphic> graphic;  // the check mark: enabled exactly while on
    UIEvent<bool> onValueChanged;

    // Template field names: isOn, graphic, group (and Selectable's).
    static void DescribeFields(TypeBuilder<Toggle>& builder);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic() const;

    bool m_isOn = true;
    Handle<ToggleGroup> m_group;
    Handle<ToggleGroup> m_registeredGroup;
};

ENGINE_COMPONENT_DESCRIBED(Toggle, "Toggle", Selectable, &Toggle::DescribeFields);

}  // namespace engine

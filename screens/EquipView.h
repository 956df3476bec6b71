// The equipment page of the main menu (template "Prefabs/UI/EquipView"). The menu creates,
// shows and hides it and hands it its event registrations; until the equipment screens
// exist the page is empty and its hooks do nothing.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "screens/NameContract.h"

class EquipView : public engine::Behaviour {
public:
    static constexpr std::array<NamedWidget, 0> kNames{};

    virtual void OnCreate() {}
    virtual void OnDisplay() {}
    virtual void OnHide() {}
    virtual void OnRegisterEvent() {}
    virtual void OnUnregisterEvent() {}
};

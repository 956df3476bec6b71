// The panel of development toggles: each change of a toggle copies its state into the
// matching debug switch. The toggles' first states are not copied, so the switches stay
// on until a toggle is changed.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"

class DebugPanel : public engine::Behaviour {
public:
    engine::Handle<engine::Toggle> TogglePlayerTurn;      // -> DebugToggle::IsPlayerTurn
    engine::Handle<engine::Toggle> ToggleUseEffect;       // -> DebugToggle::IsUseEffect
    engine::Handle<engine::Toggle> ToggleButtleMoreCol;   // -> DebugToggle::IsButtleMoreCol
    engine::Handle<engine::Toggle> ToggleButtleParticle;  // -> DebugToggle::IsButtleParticle

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Binding {
        engine::Handle<engine::Toggle> toggle;
        engine::ListenerId listener = 0;
    };
    void Bind(const engine::Handle<engine::Toggle>& toggle, bool* flag);

    Binding m_bindings[4];
    int m_bound = 0;
};

ENGINE_COMPONENT(DebugPanel, ::engine::Behaviour, TogglePlayerTurn, ToggleUseEffect, ToggleButtleMoreCol,
                 ToggleButtleParticle);

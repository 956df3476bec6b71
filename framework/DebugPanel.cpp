// Toggle listeners are removed with the panel, so a toggle that outlives it writes nothing.
#include "framework/DebugPanel.h"

#include "framework/DebugToggle.h"

using namespace engine;

// Ties four toggles to the debug switches for as long as the panel lives. Start goes through Bind,
// which records each listener it adds so that OnDestroy can remove exactly those.
void DebugPanel::Start() {
    Bind(TogglePlayerTurn, &DebugToggle::IsPlayerTurn.Get());
    Bind(ToggleUseEffect, &DebugToggle::IsUseEffect.Get());
    Bind(ToggleButtleMoreCol, &DebugToggle::IsButtleMoreCol.Get());
    Bind(ToggleButtleParticle, &DebugToggle::IsButtleParticle.Get());
}

void DebugPanel::Bind(const Handle<Toggle>& toggle, bool* flag) {
    Toggle* live = toggle.Get();
    if (live == nullptr) return;
    const ListenerId listener = live->onValueChanged.AddListener([flag](bool on) { *flag = on; });
    // No bounds test: m_bindings has four places for Start's four calls, and a missing toggle
    // takes none.
    m_bindings[m_bound++] = Binding{toggle, listener};
}

void DebugPanel::OnDestroy() {
    for (int i = 0; i < m_bound; ++i) {
        if (Toggle* live = m_bindings[i].toggle.Get())
            live->onValueChanged.RemoveListener(m_bindings[i].listener);
    }
    m_bound = 0;
}

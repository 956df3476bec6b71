// Behaviour: the enabled flag and the base hooks that take a behaviour out of the phases
// its class does not override.
#include "engine/core/Behaviour.h"

#include "engine/core/detail/World.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) { detail::World::Current().SetEnabled(*this, enabled); }

bool Behaviour::IsActiveAndEnabled() const { return m_enabled && GetGameObject()->IsActiveInHierarchy(); }

// Reaching one of these means the class does not override the hook: the behaviour leaves
// that phase for good, so idle behaviours cost nothing per frame from then on.
void Behaviour::FixedUpdate() { detail::World::Current().HookNotOverridden(*this, detail::kPhaseFixedUpdate); }
void Behaviour::Update() { detail::World::Current().HookNotOverridden(*this, detail::kPhaseUpdate); }
void Behaviour::LateUpdate() { detail::World::Current().HookNotOverridden(*this, detail::kPhaseLateUpdate); }

}  // namespace engine

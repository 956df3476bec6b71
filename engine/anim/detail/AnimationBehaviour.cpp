// Joining and leaving the animation system, and the choice of clock.
#include "engine/anim/detail/AnimationBehaviour.h"

#include "engine/anim/AnimationSystem.h"

namespace engine::detail {

// Keeps a component joined to the animation system at most once, with m_joined as the guard, and
// hands each frame's step to the derived class with the delta its update mode selects.
AnimationBehaviour::~AnimationBehaviour() {
    LeaveAnimationSystem();
}

void AnimationBehaviour::StepFrame(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    StepAnimation(updateMode == AnimationUpdateMode::UnscaledTime ? unscaledDeltaSeconds
                                                                  : scaledDeltaSeconds);
}

void AnimationBehaviour::JoinAnimationSystem() {
    if (m_joined) return;
    AnimationSystem::Get().Join(*this);
    m_joined = true;
}

void AnimationBehaviour::LeaveAnimationSystem() {
    if (!m_joined) return;
    m_joined = false;
    // Find can give null, and then there is nothing to leave. The flag is already cleared, so the
    // destructor's call after an earlier leave returns at once.
    if (AnimationSystem* system = AnimationSystem::Find()) system->Leave(*this);
}

}  // namespace engine::detail

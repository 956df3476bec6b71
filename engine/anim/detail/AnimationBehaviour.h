// Base of the components the animation system steps once per frame (the animator and the
// clip player): they join the system while enabled and pick their clock by update mode.
#pragma once

#include "engine/anim/AnimationUpdateMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace engine::detail {

class AnimationBehaviour : public Behaviour {
public:
    ~AnimationBehaviour() override;

    AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;

    // Called by the animation system with the frame's scaled and unscaled seconds.
    void StepFrame(float scaledDeltaSeconds, float unscaledDeltaSeconds);
    // Advances by `deltaSeconds` now, as a frame of the animation system would (events
    // and tracks included). For screens that sample an animation and for tests.
    void Advance(float deltaSeconds) { StepAnimation(deltaSeconds); }

protected:
    AnimationBehaviour() = default;
    // Advances by the seconds of the component's own clock.
    virtual void StepAnimation(float deltaSeconds) = 0;
    // Derived OnEnable / OnDisable call these.
    void JoinAnimationSystem();
    void LeaveAnimationSystem();

private:
    bool m_joined = false;
};

ENGINE_COMPONENT(AnimationBehaviour, Behaviour, updateMode);

}  // namespace engine::detail

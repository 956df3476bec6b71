/*
 * Adds the shared animation base and both player components to the type registry together.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/detail/AnimationBehaviour.h"

namespace engine {

void RegisterAnimTypes() {
    RegisterTypes<detail::AnimationBehaviour, Animation, Animator>();
}

}  // namespace engine

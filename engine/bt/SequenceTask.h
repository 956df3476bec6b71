// Runs its children in order within one tick until one is still running or fails.
// Succeeds when all succeed (an empty sequence succeeds); fails at the first failure.
#pragma once

#include "engine/bt/OrderedComposite.h"

namespace engine {

class SequenceTask : public OrderedComposite {
public:
    SequenceTask() : OrderedComposite(TaskStatus::Success) {}
};

}  // namespace engine

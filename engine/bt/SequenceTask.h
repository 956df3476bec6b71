// Runs its children in order within one tick until one is still running or fails.
// Succeeds when all succeed (an empty sequence succeeds); fails at the first failure.
#pragma once

#include <cstddef>

#include "engine/bt/ParentTask.h"

namespace engine {

class SequenceTask : public Composite {
protected:
    void OnStart() override { m_current = 0; }
    TaskStatus OnTick() override;

private:
    std::size_t m_current = 0;
};

}  // namespace engine

// Ticks every unfinished child on each tick. Succeeds once all have succeeded; fails as
// soon as one fails, cutting the others short.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/bt/ParentTask.h"

namespace engine {

class ParallelTask : public Composite {
protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnTick() override;

private:
    std::vector<std::uint8_t> m_finished;  // per child, this run; sized once at awake
};

}  // namespace engine

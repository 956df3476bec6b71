// A tiny tolerance keeps a wait of whole frames from finishing one frame late because
// of rounding in the summed frame times.
#include "engine/bt/WaitTask.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {
namespace {
constexpr float kTimeTolerance = 1e-5f;
}

void WaitTask::OnStart() {
    m_elapsed = 0.0f;
    if (randomWait) {
        const float low = std::min(randomWaitMin.Get(), randomWaitMax.Get());
        const float high = std::max(randomWaitMin.Get(), randomWaitMax.Get());
        m_target = Random::Range(low, high);
    } else {
        m_target = waitTime.Get();
    }
}

TaskStatus WaitTask::OnTick() {
    m_elapsed += DeltaTime();
    return m_elapsed + kTimeTolerance >= m_target ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine

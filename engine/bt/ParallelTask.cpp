// The finished flags are sized at awake so that ticking never allocates.
#include "engine/bt/ParallelTask.h"

#include <algorithm>

namespace engine {

void ParallelTask::OnAwake() {
    m_finished.assign(GetChildCount(), 0);
}

void ParallelTask::OnStart() {
    m_finished.resize(GetChildCount());
    std::fill(m_finished.begin(), m_finished.end(), std::uint8_t{0});
}

TaskStatus ParallelTask::OnTick() {
    bool allFinished = true;
    for (std::size_t i = 0; i < GetChildCount(); ++i) {
        if (m_finished[i] != 0) {
            continue;
        }
        const TaskStatus status = GetChild(i).Execute();
        if (status == TaskStatus::Failure) {
            return TaskStatus::Failure;  // Execute's end step cuts the running siblings short
        }
        if (status == TaskStatus::Success) {
            m_finished[i] = 1;
        } else {
            allFinished = false;
        }
    }
    return allFinished ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace engine

// A running child is resumed on the next tick; the children before it are not re-run.
#include "engine/bt/SequenceTask.h"

namespace engine {

TaskStatus SequenceTask::OnTick() {
    while (m_current < GetChildCount()) {
        const TaskStatus status = GetChild(m_current).Execute();
        if (status != TaskStatus::Success) {
            return status;
        }
        ++m_current;
    }
    return TaskStatus::Success;
}

}  // namespace engine

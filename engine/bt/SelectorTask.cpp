// A running child is resumed on the next tick; the children before it are not re-tried.
#include "engine/bt/SelectorTask.h"

namespace engine {

TaskStatus SelectorTask::OnTick() {
    while (m_current < GetChildCount()) {
        const TaskStatus status = GetChild(m_current).Execute();
        if (status != TaskStatus::Failure) {
            return status;
        }
        ++m_current;
    }
    return TaskStatus::Failure;
}

}  // namespace engine

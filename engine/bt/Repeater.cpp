// Counting runs of the child within one run of the repeater.
#include "engine/bt/Repeater.h"

namespace engine {

TaskStatus Repeater::OnTick() {
    Task* child = GetDecorated();
    if (child == nullptr) {
        return TaskStatus::Failure;
    }
    if (!repeatForever && m_runs >= count.Get()) {
        return TaskStatus::Success;
    }
    const TaskStatus status = child->Execute();
    if (status == TaskStatus::Running) {
        return TaskStatus::Running;
    }
    if (status == TaskStatus::Failure && endOnFailure) {
        return TaskStatus::Failure;
    }
    ++m_runs;
    if (!repeatForever && m_runs >= count.Get()) {
        return TaskStatus::Success;
    }
    return TaskStatus::Running;
}

}  // namespace engine

// Running passes through, so the child keeps its run.
#include "engine/bt/ReturnSuccess.h"

namespace engine {

TaskStatus ReturnSuccess::OnTick() {
    Task* child = GetDecorated();
    if (child == nullptr) {
        return TaskStatus::Success;
    }
    return child->Execute() == TaskStatus::Running ? TaskStatus::Running : TaskStatus::Success;
}

}  // namespace engine

// A missing child counts as a failure of the inverter itself, not of the child.
#include "engine/bt/Inverter.h"

namespace engine {

TaskStatus Inverter::OnTick() {
    Task* child = GetDecorated();
    if (child == nullptr) {
        return TaskStatus::Failure;
    }
    switch (child->Execute()) {
        case TaskStatus::Success:
            return TaskStatus::Failure;
        case TaskStatus::Failure:
            return TaskStatus::Success;
        case TaskStatus::Running:
            return TaskStatus::Running;
    }
    return TaskStatus::Failure;
}

}  // namespace engine

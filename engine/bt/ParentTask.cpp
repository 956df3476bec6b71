// Children belong to their parent; cutting a parent short cuts its running children.
#include "engine/bt/ParentTask.h"

#include <limits>

namespace engine {

void ParentTask::AddChild(std::unique_ptr<Task> child) {
    if (child == nullptr) {
        return;
    }
    child->m_parent = this;
    m_children.push_back(std::move(child));
}

void ParentTask::AbortChildren() {
    for (const std::unique_ptr<Task>& child : m_children) {
        child->Abort();
    }
}

std::size_t Composite::MaxChildren() const {
    return std::numeric_limits<std::size_t>::max();
}

}  // namespace engine

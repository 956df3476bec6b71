// The turn-taking shared by the sequence and the selector.
#include "engine/bt/OrderedComposite.h"

namespace engine {

TaskStatus OrderedComposite::OnTick() {
    while (m_current < GetChildCount()) {
        const TaskStatus status = GetChild(m_current).Execute();
        if (status != m_passOn) {
            return status;
        }
        ++m_current;
    }
    return m_passOn;
}

}  // namespace engine

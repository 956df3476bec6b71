// Tries its children in order within one tick until one is still running or succeeds.
// Fails when all fail (an empty selector fails); succeeds at the first success.
#pragma once

#include <cstddef>

#include "engine/bt/ParentTask.h"

namespace engine {

class SelectorTask : public Composite {
protected:
    void OnStart() override { m_current = 0; }
    TaskStatus OnTick() override;

private:
    std::size_t m_current = 0;
};

}  // namespace engine

// Base of the composites that visit their children one after another within a tick:
// each child's answer either passes the turn to the next child or ends the run with
// that answer. A running child is resumed on the next tick; the ones before it are not
// visited again.
#pragma once

#include <cstddef>

#include "engine/bt/ParentTask.h"

namespace engine {

class OrderedComposite : public Composite {
protected:
    // `passOn`: the answer that moves on to the next child, and the run's answer when
    // every child gave it (so also the answer of a composite without children).
    explicit OrderedComposite(TaskStatus passOn) : m_passOn(passOn) {}

    void OnStart() override { m_current = 0; }
    TaskStatus OnTick() override;

private:
    TaskStatus m_passOn;
    std::size_t m_current = 0;
};

}  // namespace engine

// Runs its child again and again: `count` times, or forever, optionally stopping at the
// child's first failure. One run of the child per tick at most, so a child that finishes
// at once cannot spin a tick forever.
#pragma once

#include "engine/bt/ParentTask.h"
#include "engine/bt/SharedVariable.h"

namespace engine {

class Repeater : public Decorator {
public:
    SharedInt count = 1;         // runs of the child; ignored when repeatForever
    bool repeatForever = false;  // never succeeds; ends only by failure (with endOnFailure) or a parent
    bool endOnFailure = false;   // a failing child fails the repeater

protected:
    void OnStart() override { m_runs = 0; }
    TaskStatus OnTick() override;

private:
    int m_runs = 0;
};

}  // namespace engine

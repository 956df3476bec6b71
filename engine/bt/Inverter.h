// Turns its child's success into failure and failure into success; running stays running.
#pragma once

#include "engine/bt/ParentTask.h"

namespace engine {

class Inverter : public Decorator {
protected:
    TaskStatus OnTick() override;
};

}  // namespace engine

// Succeeds whenever its child finishes, whatever the child answered.
#pragma once

#include "engine/bt/ParentTask.h"

namespace engine {

class ReturnSuccess : public Decorator {
protected:
    TaskStatus OnTick() override;
};

}  // namespace engine

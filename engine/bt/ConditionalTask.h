// Base of leaf tasks that test the world and answer Success or Failure. Its default tick
// succeeds.
#pragma once

#include "engine/bt/Task.h"

namespace engine {

class ConditionalTask : public Task {};

}  // namespace engine

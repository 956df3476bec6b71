// Base of leaf tasks that act on the world. Its default tick succeeds.
#pragma once

#include "engine/bt/Task.h"

namespace engine {

class ActionTask : public Task {};

}  // namespace engine

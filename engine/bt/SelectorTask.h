// Tries its children in order within one tick until one is still running or succeeds.
// Fails when all fail (an empty selector fails); succeeds at the first success.
#pragma once

#include "engine/bt/OrderedComposite.h"

namespace engine {

class SelectorTask : public OrderedComposite {
public:
    SelectorTask() : OrderedComposite(TaskStatus::Failure) {}
};

}  // namespace engine

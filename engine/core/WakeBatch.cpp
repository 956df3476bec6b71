// WakeBatch: a scope around the world's wake batch.
#include "engine/core/WakeBatch.h"

#include "engine/core/detail/World.h"

namespace engine {

WakeBatch::WakeBatch() {
    detail::World::Current().BeginWakeBatch();
}

WakeBatch::~WakeBatch() {
    detail::World::Current().EndWakeBatch();
}

}  // namespace engine

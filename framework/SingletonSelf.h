// Base of the plain managers reached through a static Instance(): the object is made on
// the first request with T's default constructor and kept in the engine's game context,
// so Engine::Reset() releases it and the next request makes a fresh one. Main thread
// only, like everything that uses it.
#pragma once

#include "engine/core/GameContext.h"

template <class T>
class SingletonSelf {
public:
    // The single T of the current world, created on the first request.
    static T& Instance() {
        return engine::GameContext::Current().Get<T>([] { return new T(); },
                                                     [](T* object) { delete object; });
    }

protected:
    SingletonSelf() = default;
    ~SingletonSelf() = default;
};

// The main-thread action queue. Host callbacks arrive on other threads; they only append
// an action here, and each frame the main thread takes the actions out one at a time
// under the queue's lock and runs each outside it. Safe from any thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class Loom : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    struct ActionQueue {
        std::mutex lock;
        std::deque<Action> actions;
    };

    // The one component (null until Init, and again once it was destroyed).
    static inline engine::Handle<Loom> Instance;
    // The queue and its lock; actions queued while no Loom exists wait here.
    static ActionQueue& ExecuteOnMainThreadQueue();

    // Main thread: creates the object "Loom" with its component once.
    static void Init();
    // Any thread.
    static void ExecuteOnMainThread(Action action);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

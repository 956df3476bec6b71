/*
 * Hands actions from other threads to the main thread through one mutex-guarded queue, which
 * Update drains frame by frame.
 */
#include "promo/util/Loom.h"

#include "engine/core/GameObject.h"

Loom::ActionQueue& Loom::ExecuteOnMainThreadQueue() {
    static ActionQueue queue;
    return queue;
}

void Loom::Init() {
    // The lock is not recursive and stays held while the component is created, so Awake must not
    // queue an action.
    std::lock_guard guard(ExecuteOnMainThreadQueue().lock);
    if (Instance) return;
    engine::GameObject* object = engine::GameObject::Create("Loom");
    Instance = object->AddComponent<Loom>();
}

void Loom::ExecuteOnMainThread(Action action) {
    ActionQueue& queue = ExecuteOnMainThreadQueue();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

void Loom::Awake() {
    DontDestroyOnLoad(GetGameObject());
}

void Loom::Update() {
    ActionQueue& queue = ExecuteOnMainThreadQueue();
    for (;;) {
        Action action;
        {
            // Released before the action runs, so an action can queue another without deadlock;
            // that one runs in this same loop.
            std::lock_guard guard(queue.lock);
            if (queue.actions.empty()) return;
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
        // An action that throws ends this frame's step; the rest run next frame.
        if (action) action();
    }
}

void Loom::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
    Destroy(GetGameObject());
}

// Base of every behaviour-tree node. The tree calls the hooks in this order:
//   OnAwake once, before the tree's first tick (the tree and its owner are known by then);
//   OnStart when a run of the task begins, OnTick on every tick of that run, OnEnd when the
//   run finishes or is cut short (a parent gave up on it, the tree was stopped);
//   OnReset when the tree is reset for a new life of its owner (fields are kept otherwise).
#pragma once

#include <string>
#include <utility>

#include "engine/bt/TaskStatus.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"

namespace engine {

class BehaviourTree;
class ParentTask;
class Transform;

class Task {
public:
    Task() = default;
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The node's name in its graph (its type name unless the graph gives one); used in logs.
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // True between OnStart and OnEnd.
    [[nodiscard]] bool IsRunning() const { return m_running; }
    // The answer of the last tick (Running while a run goes on); Failure before any tick.
    [[nodiscard]] TaskStatus GetStatus() const { return m_status; }
    // The tree the task belongs to; null until it is added to one.
    [[nodiscard]] BehaviourTree* GetTree() const { return m_tree; }
    [[nodiscard]] ParentTask* GetParent() const { return m_parent; }
    // The object whose tree component runs this task; null for a free-standing tree.
    [[nodiscard]] GameObject* GetGameObject() const;
    [[nodiscard]] Transform* GetTransform() const;
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        GameObject* owner = GetGameObject();
        return owner != nullptr ? owner->GetComponent<T>() : nullptr;
    }

    // Runs `routine` as a resumable routine of the tree's component, so it stops when the
    // component is disabled or its object deactivated. Empty handle, after a warning, for a
    // free-standing tree or a component that is not active.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle routine);

    // Runs one tick of this task: starts a run when none is going on, ticks, ends a
    // finished run. Parents call it for their children; an exception in a hook is logged
    // with the task's name and answered with Failure. While the tree is to stop (asked from
    // inside its tick), it does nothing and answers Running.
    TaskStatus Execute();
    // Cuts a running task short (its running children first); nothing when not running.
    void Abort();

protected:
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnTick() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnReset() {}
    // Parents end their running children here before their own OnEnd.
    virtual void AbortChildren() {}

    // Seconds since the tree's previous tick (the frame's game time when the tree component ticks it).
    [[nodiscard]] float DeltaTime() const;

private:
    friend class BehaviourTree;
    friend class ParentTask;

    // Asked up to three times by every task on the running path each tick: read through the
    // tree's own flag, without a call.
    [[nodiscard]] bool IsTreeStopping() const { return m_treeStopPending != nullptr && *m_treeStopPending; }
    void CallAwake();
    void CallReset();
    // Ends the run: running children first, then OnEnd.
    void EndRun();
    // Runs `hook` as an exception boundary, logging a throw under `hookName`; false when it threw.
    template <typename Hook>
    bool Guard(const char* hookName, Hook&& hook);
    void ReportException(const char* hook, const char* what) const;

    std::string m_name;
    BehaviourTree* m_tree = nullptr;
    const bool* m_treeStopPending = nullptr;  // the tree's stop-pending flag; null with m_tree
    ParentTask* m_parent = nullptr;
    TaskStatus m_status = TaskStatus::Failure;
    bool m_running = false;
    bool m_awake = false;
};

}  // namespace engine

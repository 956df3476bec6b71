// Run bookkeeping shared by every task. Each hook is an exception boundary: a throwing
// task fails, the rest of the tree goes on.
#include "engine/bt/Task.h"

#include <exception>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Log.h"

namespace engine {

template <typename Hook>
bool Task::Guard(const char* hookName, Hook&& hook) {
    try {
        hook();
        return true;
    } catch (const std::exception& e) {
        ReportException(hookName, e.what());
    } catch (...) {
        ReportException(hookName, "unknown exception");
    }
    return false;
}

TaskStatus Task::Execute() {
    // Once the tree is to stop, nothing more starts or ticks, and no run ends here: the
    // tree ends every running task once when its tick unwinds. Running makes every parent
    // on the way up return without moving on to another child.
    if (IsTreeStopping()) {
        return TaskStatus::Running;
    }
    const bool ticked = Guard("OnTick", [this] {
        if (!m_running) {
            m_running = true;
            OnStart();
            if (IsTreeStopping()) {
                return;
            }
        }
        m_status = OnTick();
    });
    if (!ticked) {
        m_status = TaskStatus::Failure;
    }
    if (m_status != TaskStatus::Running) {
        if (IsTreeStopping()) {
            return TaskStatus::Running;
        }
        // A task that failed by throwing may have left children running.
        EndRun();
    }
    return m_status;
}

void Task::Abort() {
    if (!m_running) {
        return;
    }
    EndRun();
}

void Task::EndRun() {
    AbortChildren();
    m_running = false;
    Guard("OnEnd", [this] { OnEnd(); });
}

GameObject* Task::GetGameObject() const {
    return m_tree != nullptr ? m_tree->GetGameObject() : nullptr;
}

Transform* Task::GetTransform() const {
    GameObject* owner = GetGameObject();
    return owner != nullptr ? owner->GetTransform() : nullptr;
}

CoroutineHandle Task::StartCoroutine(Coroutine routine) {
    BehaviourTreeComponent* owner = m_tree != nullptr ? m_tree->GetOwner() : nullptr;
    if (owner == nullptr) {
        Log::Warning("Task '{}': a routine needs a tree on a behaviour-tree component", m_name);
        return {};
    }
    return owner->StartCoroutine(std::move(routine));
}

void Task::StopCoroutine(CoroutineHandle routine) {
    if (BehaviourTreeComponent* owner = m_tree != nullptr ? m_tree->GetOwner() : nullptr) {
        owner->StopCoroutine(routine);
    }
}

float Task::DeltaTime() const {
    return m_tree != nullptr ? m_tree->GetDeltaTime() : 0.0f;
}

void Task::CallAwake() {
    if (m_awake) {
        return;
    }
    m_awake = true;
    Guard("OnAwake", [this] { OnAwake(); });
}

void Task::CallReset() {
    Guard("OnReset", [this] { OnReset(); });
}

void Task::ReportException(const char* hook, const char* what) const {
    Log::Exception("Behaviour tree '{}': task '{}' threw in {}: {}",
                   m_tree != nullptr ? m_tree->GetName() : "", m_name, hook, what);
}

}  // namespace engine

// Run bookkeeping shared by every task. Each hook is an exception boundary: a throwing
// task fails, the rest of the tree goes on.
#include "engine/bt/Task.h"

#include <exception>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/core/Log.h"

namespace engine {

TaskStatus Task::Execute() {
    try {
        if (!m_running) {
            m_running = true;
            OnStart();
        }
        m_status = OnTick();
    } catch (const std::exception& e) {
        ReportException("OnTick", e.what());
        m_status = TaskStatus::Failure;
    } catch (...) {
        ReportException("OnTick", "unknown exception");
        m_status = TaskStatus::Failure;
    }
    if (m_status != TaskStatus::Running) {
        // A task that failed by throwing may have left children running.
        AbortChildren();
        m_running = false;
        try {
            OnEnd();
        } catch (const std::exception& e) {
            ReportException("OnEnd", e.what());
        } catch (...) {
            ReportException("OnEnd", "unknown exception");
        }
    }
    return m_status;
}

void Task::Abort() {
    if (!m_running) {
        return;
    }
    AbortChildren();
    m_running = false;
    try {
        OnEnd();
    } catch (const std::exception& e) {
        ReportException("OnEnd", e.what());
    } catch (...) {
        ReportException("OnEnd", "unknown exception");
    }
}

GameObject* Task::GetGameObject() const { return m_tree != nullptr ? m_tree->GetGameObject() : nullptr; }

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

float Task::DeltaTime() const { return m_tree != nullptr ? m_tree->GetDeltaTime() : 0.0f; }

void Task::CallAwake() {
    if (m_awake) {
        return;
    }
    m_awake = true;
    try {
        OnAwake();
    } catch (const std::exception& e) {
        ReportException("OnAwake", e.what());
    } catch (...) {
        ReportException("OnAwake", "unknown exception");
    }
}

void Task::CallReset() {
    try {
        OnReset();
    } catch (const std::exception& e) {
        ReportException("OnReset", e.what());
    } catch (...) {
        ReportException("OnReset", "unknown exception");
    }
}

void Task::ReportException(const char* hook, const char* what) const {
    Log::Exception("Behaviour tree '{}': task '{}' threw in {}: {}", m_tree != nullptr ? m_tree->GetName() : "",
                   m_name, hook, what);
}

}  // namespace engine

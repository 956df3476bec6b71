// Ticking walks from the root down the running path each frame; composites resume
// their running child, so a tick costs the depth of that path, not the size of the tree.
#include "engine/bt/BehaviourTree.h"

#include <utility>

#include "engine/bt/BehaviourTreeComponent.h"
#include "engine/bt/ParentTask.h"
#include "engine/core/Log.h"

namespace engine {

BehaviourTree::BehaviourTree() = default;

// No OnEnd here: by the time a tree goes, its component's OnDisable has ended the run,
// and during a world teardown the objects a task would touch may already be gone.
BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::SetRoot(std::unique_ptr<Task> root) {
    if (m_ticking) {
        // The running tasks are on the call stack; replacing them now would free them under it.
        Log::Warning("Behaviour tree '{}': the tree cannot be replaced while it ticks", m_name);
        return;
    }
    Stop();
    m_tasks.clear();
    m_root = std::move(root);
    m_complete = false;
    m_allAwake = false;
    if (m_root != nullptr) {
        Collect(*m_root, nullptr);
    }
}

void BehaviourTree::Collect(Task& task, ParentTask* parent) {
    task.m_tree = this;
    task.m_treeStopPending = &m_stopPending;
    task.m_parent = parent;
    m_tasks.push_back(&task);
    if (auto* asParent = dynamic_cast<ParentTask*>(&task)) {
        for (const std::unique_ptr<Task>& child : asParent->m_children) {
            Collect(*child, asParent);
        }
    }
}

GameObject* BehaviourTree::GetGameObject() const {
    return m_owner != nullptr ? m_owner->GetGameObject() : nullptr;
}

SharedVariable* BehaviourTree::FindVariable(std::string_view name) const {
    auto it = m_variables.find(name);
    return it == m_variables.end() ? nullptr : it->second.get();
}

bool BehaviourTree::ReportTypeClash(std::string_view name, VariableType wanted) const {
    const SharedVariable* existing = FindVariable(name);
    if (existing == nullptr) {
        Log::Warning("Behaviour tree '{}': no variable '{}' of type {}", m_name, name,
                     VariableTypeName(wanted));
    } else {
        Log::Warning("Behaviour tree '{}': variable '{}' is a {}, not a {}", m_name, name,
                     VariableTypeName(existing->GetType()), VariableTypeName(wanted));
    }
    return false;
}

TaskStatus BehaviourTree::Tick(float deltaSeconds) {
    if (m_root == nullptr) {
        return TaskStatus::Failure;
    }
    if (m_complete) {
        return m_root->GetStatus();
    }
    m_deltaTime = deltaSeconds;
    m_ticking = true;
    if (!m_allAwake) {
        m_allAwake = true;
        for (Task* task : m_tasks) {
            task->CallAwake();
        }
    }
    const TaskStatus status = m_root->Execute();
    m_ticking = false;
    if (m_stopPending) {
        m_stopPending = false;
        if (std::exchange(m_resetPending, false)) {
            Reset();
        } else {
            Stop();
        }
        return TaskStatus::Failure;
    }
    if (status != TaskStatus::Running && !restartWhenComplete) {
        m_complete = true;
    }
    return status;
}

void BehaviourTree::Stop() {
    if (m_ticking) {
        // The running tasks are on the call stack: they end once it unwinds.
        m_stopPending = true;
        return;
    }
    if (m_stopping) {
        return;
    }
    m_stopping = true;
    if (m_root != nullptr) {
        m_root->Abort();
    }
    m_stopping = false;
    m_complete = false;
}

void BehaviourTree::Reset() {
    if (m_ticking) {
        m_stopPending = true;
        m_resetPending = true;
        return;
    }
    Stop();
    for (Task* task : m_tasks) {
        task->CallReset();
    }
}

}  // namespace engine

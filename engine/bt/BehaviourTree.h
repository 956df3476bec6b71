// A behaviour tree at run time: its root task, its named variables, and the tick that
// walks the running path. Plain object: the tree component ticks it once per frame, tests
// and tools may tick it directly.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/bt/TaskStatus.h"

namespace engine {

class BehaviourTreeComponent;
class GameObject;

class BehaviourTree {
public:
    BehaviourTree();
    ~BehaviourTree();
    BehaviourTree(const BehaviourTree&) = delete;
    BehaviourTree& operator=(const BehaviourTree&) = delete;

    // When the root finishes, the next tick starts a new run from the root; off: the
    // tree stays finished until Stop or Reset.
    bool restartWhenComplete = true;

    // Shown in log lines (the tree component uses its object's name).
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Replaces the whole tree (a running one is stopped first); its tasks wake at the next
    // tick. Refused with a warning from inside the tree's own tick.
    void SetRoot(std::unique_ptr<Task> root);
    [[nodiscard]] Task* GetRoot() const { return m_root.get(); }
    // Every task, depth first, parents before children.
    [[nodiscard]] const std::vector<Task*>& GetTasks() const { return m_tasks; }

    // Adds the variable, or sets its value when one of that name and type exists; a
    // name taken by another type is refused (warning, null).
    template <typename T>
    std::shared_ptr<VariableSlot<T>> AddVariable(const std::string& name, T value);
    [[nodiscard]] SharedVariable* FindVariable(std::string_view name) const;
    // The variable as a T; null when missing or of another type.
    template <typename T>
    [[nodiscard]] std::shared_ptr<VariableSlot<T>> FindVariable(std::string_view name) const;
    // False (with a warning) when the tree has no such variable of that type.
    template <typename T>
    bool SetVariableValue(std::string_view name, T value);
    template <typename T>
    [[nodiscard]] T GetVariableValue(std::string_view name, T fallback = T{}) const;

    // One tick: wakes tasks that have not woken, then runs the root (starting a run when
    // none is going on). A tree without a root answers Failure.
    TaskStatus Tick(float deltaSeconds);
    // Ends every running task (OnEnd), children before parents; the next tick starts from
    // the root. Asked from inside the tree's own tick (a task that kills its monster), it
    // takes effect when the tick unwinds: nothing more starts or ticks in that tick, and
    // every task still running then ends once.
    void Stop();
    // Stop, then OnReset on every task, for a new life of the owner. Fields and
    // variables keep their values. From inside the tick, done when the tick unwinds.
    void Reset();
    // A stop was asked for during the tick in progress.
    [[nodiscard]] bool IsStopPending() const { return m_stopPending; }
    // The root finished with restartWhenComplete off.
    [[nodiscard]] bool IsComplete() const { return m_complete; }
    [[nodiscard]] bool IsRunning() const { return m_root != nullptr && m_root->IsRunning(); }
    // Seconds handed to the tick in progress (or the last one).
    [[nodiscard]] float GetDeltaTime() const { return m_deltaTime; }

    // The component that ticks the tree; null for a free-standing tree.
    [[nodiscard]] BehaviourTreeComponent* GetOwner() const { return m_owner; }
    void SetOwner(BehaviourTreeComponent* owner) { m_owner = owner; }
    // The owner's object; null for a free-standing tree.
    [[nodiscard]] GameObject* GetGameObject() const;

private:
    void Collect(Task& task, ParentTask* parent);
    bool ReportTypeClash(std::string_view name, VariableType wanted) const;

    std::string m_name;
    std::unique_ptr<Task> m_root;
    std::vector<Task*> m_tasks;
    std::map<std::string, std::shared_ptr<SharedVariable>, std::less<>> m_variables;
    BehaviourTreeComponent* m_owner = nullptr;
    float m_deltaTime = 0.0f;
    bool m_complete = false;
    bool m_allAwake = false;
    bool m_ticking = false;
    bool m_stopPending = false;   // Stop asked for during the tick
    bool m_resetPending = false;  // and Reset too
    bool m_stopping = false;      // ending the running tasks: an OnEnd asking again changes nothing
};

template <typename T>
std::shared_ptr<VariableSlot<T>> BehaviourTree::AddVariable(const std::string& name, T value) {
    auto it = m_variables.find(name);
    if (it != m_variables.end()) {
        auto typed = std::dynamic_pointer_cast<VariableSlot<T>>(it->second);
        if (typed == nullptr) {
            ReportTypeClash(name, VariableTraits<T>::kType);
            return nullptr;
        }
        typed->value = std::move(value);
        return typed;
    }
    auto slot = std::make_shared<VariableSlot<T>>(name, std::move(value));
    m_variables.emplace(name, slot);
    return slot;
}

template <typename T>
std::shared_ptr<VariableSlot<T>> BehaviourTree::FindVariable(std::string_view name) const {
    auto it = m_variables.find(name);
    return it == m_variables.end() ? nullptr : std::dynamic_pointer_cast<VariableSlot<T>>(it->second);
}

template <typename T>
bool BehaviourTree::SetVariableValue(std::string_view name, T value) {
    std::shared_ptr<VariableSlot<T>> slot = FindVariable<T>(name);
    if (slot == nullptr) {
        return ReportTypeClash(name, VariableTraits<T>::kType);
    }
    slot->value = std::move(value);
    return true;
}

template <typename T>
T BehaviourTree::GetVariableValue(std::string_view name, T fallback) const {
    std::shared_ptr<VariableSlot<T>> slot = FindVariable<T>(name);
    return slot != nullptr ? slot->value : fallback;
}

}  // namespace engine

// A task with children: the base of composites (any number) and decorators (exactly one).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/bt/Task.h"

namespace engine {

class ParentTask : public Task {
public:
    // How many children the node takes; the graph loader reports more as an error.
    [[nodiscard]] virtual std::size_t MaxChildren() const = 0;
    [[nodiscard]] virtual std::size_t MinChildren() const { return 0; }
    void AddChild(std::unique_ptr<Task> child);
    [[nodiscard]] std::size_t GetChildCount() const { return m_children.size(); }
    [[nodiscard]] Task& GetChild(std::size_t index) const { return *m_children[index]; }

protected:
    void AbortChildren() override;

private:
    friend class BehaviourTree;
    std::vector<std::unique_ptr<Task>> m_children;
};

// Any number of children, visited in order.
class Composite : public ParentTask {
public:
    [[nodiscard]] std::size_t MaxChildren() const override;
};

// One child whose answer the decorator changes or repeats.
class Decorator : public ParentTask {
public:
    [[nodiscard]] std::size_t MaxChildren() const override { return 1; }
    [[nodiscard]] std::size_t MinChildren() const override { return 1; }

protected:
    // The child, or null when the graph gave none.
    [[nodiscard]] Task* GetDecorated() const { return GetChildCount() > 0 ? &GetChild(0) : nullptr; }
};

}  // namespace engine

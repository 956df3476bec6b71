// The component that carries a behaviour tree on an object: built from its graph at
// Awake, ticked once per frame in Update (on game time) while enabled. Disabling it, or
// deactivating its object, ends the running tasks (at once, or when the tree's tick
// unwinds if a task of the tree did it); enabling it again after that resets
// every task (OnReset) for a new life and starts from the root. Tasks keep their fields
// and the tree its variables across lives, so a pooled object's tree is built only once.
#pragma once

#include <string_view>

#include "engine/bt/BehaviourGraphData.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class BehaviourTreeComponent : public Behaviour {
public:
    BehaviourGraphData graph;         // the tree as data, see BehaviourGraph; read at Awake
    bool restartWhenComplete = true;  // a finished root runs again from the next frame

    [[nodiscard]] BehaviourTree& GetTree() { return m_tree; }
    [[nodiscard]] const BehaviourTree& GetTree() const { return m_tree; }
    // Builds the tree from `graph` again, replacing the current one; false on problems
    // (logged). For code that sets the graph after Awake.
    bool RebuildFromGraph();

    template <typename T>
    bool SetVariableValue(std::string_view name, T value) {
        return m_tree.SetVariableValue<T>(name, std::move(value));
    }
    template <typename T>
    [[nodiscard]] T GetVariableValue(std::string_view name, T fallback = T{}) const {
        return m_tree.GetVariableValue<T>(name, std::move(fallback));
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    BehaviourTree m_tree;
    bool m_wasDisabled = false;
};

ENGINE_COMPONENT(BehaviourTreeComponent, Behaviour, graph, restartWhenComplete);

}  // namespace engine

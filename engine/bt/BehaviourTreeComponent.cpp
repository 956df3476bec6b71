// Lifecycle of the tree on its object. The tree is told its owner before the graph is
// read, so object fields can resolve paths below the owner.
#include "engine/bt/BehaviourTreeComponent.h"

#include "engine/bt/BehaviourGraph.h"
#include "engine/core/Time.h"

namespace engine {

void BehaviourTreeComponent::Awake() {
    m_tree.SetOwner(this);
    m_tree.SetName(GetName());
    if (!graph.json.is_null()) {
        BehaviourGraph::Build(graph.json, m_tree);
    }
}

bool BehaviourTreeComponent::RebuildFromGraph() {
    m_tree.SetOwner(this);
    m_tree.SetName(GetName());
    return BehaviourGraph::Build(graph.json, m_tree);
}

void BehaviourTreeComponent::OnEnable() {
    if (m_wasDisabled) {
        m_wasDisabled = false;
        m_tree.Reset();
    }
}

void BehaviourTreeComponent::Update() {
    m_tree.restartWhenComplete = restartWhenComplete;
    m_tree.Tick(Time::DeltaTime());
}

void BehaviourTreeComponent::OnDisable() {
    m_wasDisabled = true;
    m_tree.Stop();
}

}  // namespace engine

// A behaviour-tree graph as a component field. Loading it from a template checks the
// whole graph (BehaviourGraph::Validate): a graph with any problem is refused with one
// warning per problem, so the content checker fails on it and the tree stays empty.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"

namespace engine {

struct BehaviourGraphData {
    nlohmann::json json;  // null: no graph
};

template <>
struct FieldTraits<BehaviourGraphData> : detail::PlainCopy<BehaviourGraphData> {
    static constexpr FieldKind kind = FieldKind::Json;
    static bool Load(BehaviourGraphData& out, const nlohmann::json& value, FieldLoadContext& context);
};

}  // namespace engine

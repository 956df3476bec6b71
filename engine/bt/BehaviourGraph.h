// Behaviour-tree graphs as JSON, the form they take inside templates:
//   {"variables": [{"name": "lockTime", "type": "float", "value": 0}],
//    "root": {"type": "Sequence", "name": "optional", "fields": {...}, "children": [...]}}
// Variable types: "float", "int", "bool", "vector" ([x, y, z]), "object". Node types and
// their fields come from the TaskRegistry.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class BehaviourTree;

class BehaviourGraph {
public:
    // Fills `tree` with the graph's variables and tasks. A broken structure (no root, an
    // unknown node type, children where none fit) leaves the tree without a root, so it
    // does nothing; a bad variable or field is skipped and keeps its default. Every
    // problem is logged as a warning naming the tree and the node; false when there was any.
    static bool Build(const nlohmann::json& graph, BehaviourTree& tree);
    // The same checks without a tree to keep and without logging, for the content
    // checker: appends one line per problem; true when there is none.
    static bool Validate(const nlohmann::json& graph, std::vector<std::string>& problems);
};

}  // namespace engine

// Graph loading: variables first, so that shared fields can bind to them, then the node
// tree depth first. Node paths in messages read like "root/children[2] (Wait)".
#include "engine/bt/BehaviourGraph.h"

#include <memory>
#include <set>

#include <fmt/format.h>

#include "engine/bt/BehaviourTree.h"
#include "engine/bt/ParentTask.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Reads one graph into one tree and keeps the outcome in two flags: a reported problem clears
// m_clean, while one in the shape of the node tree also sets m_structureBroken, which costs the
// tree its root. Reading goes on after many problems, so one run can report several. Each graph
// needs a new reader, because the flags and the seen names are not reset.
class GraphReader {
public:
    GraphReader(BehaviourTree& tree, std::vector<std::string>* problems, bool log)
        : m_tree(tree), m_problems(problems), m_log(log) {}

    // False means at least one problem was reported, not that the tree is unusable: an unknown
    // field gives false but leaves the root in place.
    bool Read(const nlohmann::json& graph) {
        if (!graph.is_object()) {
            Report("the graph is not a JSON object");
            m_tree.SetRoot(nullptr);
            return false;
        }
        if (auto it = graph.find("variables"); it != graph.end()) {
            ReadVariables(*it);
        }
        auto root = graph.find("root");
        std::unique_ptr<Task> rootTask;
        if (root == graph.end()) {
            Report("the graph has no root node");
        } else {
            rootTask = ReadNode(*root, "root");
        }
        // With one broken node the root becomes null and the nodes already built are freed, so no
        // partly read tree gets to run.
        m_tree.SetRoot(m_structureBroken ? nullptr : std::move(rootTask));
        return m_clean;
    }

private:
    void Report(const std::string& problem) {
        m_clean = false;
        if (m_problems != nullptr) {
            m_problems->push_back(problem);
        }
        if (m_log) {
            Log::Warning("Behaviour tree '{}': {}", m_tree.GetName(), problem);
        }
    }
    // For problems that leave the node tree incomplete or misshapen; a wrong variable, name or
    // field goes to Report alone.
    void ReportStructure(const std::string& problem) {
        m_structureBroken = true;
        Report(problem);
    }

    void ReadVariables(const nlohmann::json& variables) {
        if (!variables.is_array()) {
            Report("'variables' is not a list");
            return;
        }
        for (std::size_t i = 0; i < variables.size(); ++i) {
            ReadVariable(variables[i], fmt::format("variables[{}]", i));
        }
    }

    void ReadVariable(const nlohmann::json& entry, const std::string& where) {
        if (!entry.is_object()) {
            Report(where + " is not an object");
            return;
        }
        auto name = entry.find("name");
        auto type = entry.find("type");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            Report(where + " has no name");
            return;
        }
        const std::string variableName = name->get<std::string>();
        VariableType variableType = VariableType::Float;
        if (type == entry.end() || !type->is_string() ||
            !ParseVariableType(type->get<std::string>(), variableType)) {
            Report(fmt::format("variable '{}' has no known type (float, int, bool, vector, object)",
                               variableName));
            return;
        }
        // Only a name declared earlier in this graph counts as a repeat. One the tree held before
        // reading goes on to AddVariable, which reports it if the types clash.
        if (m_tree.FindVariable(variableName) != nullptr && m_seenVariables.contains(variableName)) {
            Report(fmt::format("variable '{}' is declared twice", variableName));
            return;
        }
        m_seenVariables.insert(variableName);
        // A missing value becomes JSON null, which AddTyped takes as the type's default.
        const nlohmann::json value = entry.contains("value") ? entry.at("value") : nlohmann::json();
        std::string problem;
        if (!AddVariable(variableName, variableType, value, problem)) {
            Report(fmt::format("variable '{}': value {}", variableName, problem));
        }
    }

    // Adds the variable even when its value cannot be read, with the default T{}, so that fields
    // read later can still find the name; false then only gets the problem reported. A type clash
    // replaces any earlier text in problem.
    template <typename T>
    bool AddTyped(const std::string& name, const nlohmann::json& value, std::string& problem) {
        T initial{};
        const bool ok = value.is_null() || ReadTaskField(initial, value, m_tree, problem);
        if (m_tree.AddVariable<T>(name, ok ? initial : T{}) == nullptr) {
            problem = "clashes with a variable of another type";
            return false;
        }
        return ok;
    }

    bool AddVariable(const std::string& name, VariableType type, const nlohmann::json& value,
                     std::string& problem) {
        switch (type) {
            case VariableType::Float:
                return AddTyped<float>(name, value, problem);
            case VariableType::Int:
                return AddTyped<int>(name, value, problem);
            case VariableType::Bool:
                return AddTyped<bool>(name, value, problem);
            case VariableType::Vector:
                return AddTyped<Vector3>(name, value, problem);
            case VariableType::Object:
                return AddTyped<Handle<GameObject>>(name, value, problem);
        }
        return false;
    }

    // Builds one node and, through ReadChildren, the nodes below it. A null return comes with
    // m_structureBroken set, and the fields and children of such a node are not looked at, so
    // problems inside them go unreported.
    std::unique_ptr<Task> ReadNode(const nlohmann::json& node, const std::string& path) {
        if (!node.is_object()) {
            ReportStructure(path + " is not an object");
            return nullptr;
        }
        auto type = node.find("type");
        if (type == node.end() || !type->is_string()) {
            ReportStructure(path + " has no type");
            return nullptr;
        }
        const std::string typeName = type->get<std::string>();
        // The type is added for messages only, while path goes on to the children without it: a
        // third child is reported as root/children[2] (Wait), and a first child of its own starts
        // from root/children[2]/children[0].
        const std::string where = fmt::format("{} ({})", path, typeName);
        const TaskTypeInfo* info = TaskRegistry::Get().Find(typeName);
        if (info == nullptr) {
            ReportStructure(fmt::format("{}: unknown task type '{}'", where, typeName));
            return nullptr;
        }
        std::unique_ptr<Task> task = info->create();
        task->SetName(typeName);
        if (auto name = node.find("name"); name != node.end()) {
            if (name->is_string()) {
                task->SetName(name->get<std::string>());
            } else {
                Report(where + ": 'name' is not a text");
            }
        }
        if (auto fields = node.find("fields"); fields != node.end()) {
            ReadFields(*info, *task, *fields, where);
        }
        if (auto children = node.find("children"); children != node.end()) {
            ReadChildren(*task, *children, path, where);
        }
        // Checked outside the children block so that a parent without a 'children' entry is caught
        // too. The node is still returned, but Read drops it with the rest.
        if (auto* parent = dynamic_cast<ParentTask*>(task.get());
            parent != nullptr && parent->GetChildCount() < parent->MinChildren()) {
            ReportStructure(fmt::format("{}: needs at least {} child", where, parent->MinChildren()));
        }
        return task;
    }

    void ReadFields(const TaskTypeInfo& info, Task& task, const nlohmann::json& fields,
                    const std::string& where) {
        if (!fields.is_object()) {
            Report(where + ": 'fields' is not an object");
            return;
        }
        // An unknown or unreadable field is reported and passed over; the remaining fields are
        // still set and the node stays.
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const TaskFieldInfo* field = info.FindField(it.key());
            if (field == nullptr) {
                Report(fmt::format("{}: unknown field '{}'", where, it.key()));
                continue;
            }
            std::string problem;
            if (!field->set(task, it.value(), m_tree, problem)) {
                Report(fmt::format("{}: field '{}' {}", where, it.key(), problem));
            }
        }
    }

    void ReadChildren(Task& task, const nlohmann::json& children, const std::string& path,
                      const std::string& where) {
        if (!children.is_array()) {
            ReportStructure(where + ": 'children' is not a list");
            return;
        }
        auto* parent = dynamic_cast<ParentTask*>(&task);
        // An empty list on a leaf is let through; only actual children break the structure.
        if (parent == nullptr) {
            if (!children.empty()) {
                ReportStructure(where + ": a leaf task cannot have children");
            }
            return;
        }
        // Too many children are refused as a group: with a maximum of 1 and a list of 3, none is
        // read, so problems inside them go unreported.
        if (children.size() > parent->MaxChildren()) {
            ReportStructure(fmt::format("{}: takes at most {} child, got {}", where, parent->MaxChildren(),
                                        children.size()));
            return;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            parent->AddChild(ReadNode(children[i], fmt::format("{}/children[{}]", path, i)));
        }
    }

    BehaviourTree& m_tree;
    std::vector<std::string>* m_problems;
    bool m_log;
    bool m_clean = true;
    bool m_structureBroken = false;
    std::set<std::string> m_seenVariables;
};

}  // namespace

// Fills the caller's tree and logs each problem. Variables added before a failure stay in the tree
// even when its root ends up null.
bool BehaviourGraph::Build(const nlohmann::json& graph, BehaviourTree& tree) {
    return GraphReader(tree, nullptr, true).Read(graph);
}

// Reads into a scratch tree that is thrown away and logs no problem itself; the list is appended
// to, not cleared. A clash with variables already in a real tree can show up only in Build.
bool BehaviourGraph::Validate(const nlohmann::json& graph, std::vector<std::string>& problems) {
    BehaviourTree scratch;
    return GraphReader(scratch, &problems, false).Read(graph);
}

}  // namespace engine

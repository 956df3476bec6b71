// The registry and the built-in node types with their fields.
#include "engine/bt/TaskRegistry.h"

#include "engine/bt/Inverter.h"
#include "engine/bt/ParallelTask.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/ReturnSuccess.h"
#include "engine/bt/SelectorTask.h"
#include "engine/bt/SequenceTask.h"
#include "engine/bt/WaitTask.h"
#include "engine/core/Log.h"

namespace engine {

// Keeps one table from node type names to a factory and the fields a graph may set. The
// constructor fills in the built-in types through the same Register that ENGINE_TASK reaches by
// way of Get(), so they come first and a game task that reuses one of their names is refused. Find
// leads to a type's entry and FindField to a setter within it; both answer null for an unknown
// name, and their pointers refer to the registry's own data.
const TaskFieldInfo* TaskTypeInfo::FindField(std::string_view fieldName) const {
    for (const TaskFieldInfo& field : fields) {
        if (field.name == fieldName) {
            return &field;
        }
    }
    return nullptr;
}

TaskRegistry& TaskRegistry::Get() {
    // Built on the first call, so ENGINE_TASK initialisers in different source files find a
    // complete registry whichever of them runs first.
    static TaskRegistry registry;
    return registry;
}

TaskRegistry::TaskRegistry() {
    Register<SequenceTask>("Sequence");
    Register<SelectorTask>("Selector");
    Register<ParallelTask>("Parallel");
    Register<Inverter>("Inverter");
    Register<ReturnSuccess>("ReturnSuccess");
    // The texts are the keys graphs must use for these fields; they are separate from the member
    // names, so renaming a member doesn't change them.
    Register<Repeater>("Repeater", {MakeTaskField("count", &Repeater::count),
                                    MakeTaskField("repeatForever", &Repeater::repeatForever),
                                    MakeTaskField("endOnFailure", &Repeater::endOnFailure)});
    Register<WaitTask>("Wait", {MakeTaskField("waitTime", &WaitTask::waitTime),
                                MakeTaskField("randomWait", &WaitTask::randomWait),
                                MakeTaskField("randomWaitMin", &WaitTask::randomWaitMin),
                                MakeTaskField("randomWaitMax", &WaitTask::randomWaitMax)});
}

bool TaskRegistry::Register(TaskTypeInfo info) {
    if (info.name.empty() || !info.create) {
        Log::Warning("TaskRegistry: a task type needs a name and a factory");
        return false;
    }
    if (m_types.contains(info.name)) {
        Log::Warning("TaskRegistry: task type '{}' is already registered; the first registration stays",
                     info.name);
        return false;
    }
    // The key needs its own copy of the name, since `info` moves into the entry as a whole.
    std::string name = info.name;
    m_types.emplace(std::move(name), std::move(info));
    return true;
}

const TaskTypeInfo* TaskRegistry::Find(std::string_view name) const {
    // The map's transparent comparison takes the string_view without building a string. Map
    // entries don't move when others are added, so the returned pointer survives later
    // registrations.
    auto it = m_types.find(name);
    return it == m_types.end() ? nullptr : &it->second;
}

std::vector<std::string> TaskRegistry::GetTypeNames() const {
    std::vector<std::string> names;
    names.reserve(m_types.size());
    // Names come out in the map's sorted order, not in order of registration.
    for (const auto& [name, info] : m_types) {
        names.push_back(name);
    }
    return names;
}

}  // namespace engine

// Task types by the name graphs use: a factory and the fields a graph may set. The
// built-in composites, decorators and the wait task are registered on first use; game
// tasks register with ENGINE_TASK at namespace scope under their class, in the header:
//     ENGINE_TASK(AIMoveRandom, TASK_FIELD(attackInterval), TASK_FIELD(radius));
// Registration runs at start-up when some linked source includes that header.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/Task.h"
#include "engine/bt/TaskFieldValue.h"

namespace engine {

class BehaviourTree;

using TaskFactory = std::function<std::unique_ptr<Task>()>;
// Sets one field of a task from its graph value; false with the reason in `problem`.
using TaskFieldSetter =
    std::function<bool(Task& task, const nlohmann::json& value, BehaviourTree& tree, std::string& problem)>;

struct TaskFieldInfo {
    std::string name;
    TaskFieldSetter set;
};

struct TaskTypeInfo {
    std::string name;
    TaskFactory create;
    std::vector<TaskFieldInfo> fields;

    [[nodiscard]] const TaskFieldInfo* FindField(std::string_view fieldName) const;
};

// The setter of a task's data member, read with the matching ReadTaskField.
template <typename Owner, typename Field>
TaskFieldInfo MakeTaskField(std::string name, Field Owner::*member) {
    return {std::move(name),
            [member](Task& task, const nlohmann::json& value, BehaviourTree& tree, std::string& problem) {
                return ReadTaskField(static_cast<Owner&>(task).*member, value, tree, problem);
            }};
}

class TaskRegistry {
public:
    // The process-wide registry, holding the built-in task types from the first call on.
    static TaskRegistry& Get();

    // A name registered twice keeps its first entry (warning, false).
    bool Register(TaskTypeInfo info);
    template <typename T>
    bool Register(std::string name, std::vector<TaskFieldInfo> fields = {}) {
        return Register(TaskTypeInfo{
            std::move(name), [] { return std::unique_ptr<Task>(std::make_unique<T>()); }, std::move(fields)});
    }
    [[nodiscard]] const TaskTypeInfo* Find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> GetTypeNames() const;

private:
    TaskRegistry();
    std::map<std::string, TaskTypeInfo, std::less<>> m_types;
};

}  // namespace engine

// Registers `Type` under its own name with the listed fields.
#define ENGINE_TASK(Type, ...)                                                     \
    [[maybe_unused]] inline const bool kEngineTaskRegistered_##Type = [] {         \
        using Self = Type;                                                         \
        return ::engine::TaskRegistry::Get().Register<Self>(#Type, {__VA_ARGS__}); \
    }()
// One settable field of the task being registered, by member name.
#define TASK_FIELD(name) ::engine::MakeTaskField(#name, &Self::name)

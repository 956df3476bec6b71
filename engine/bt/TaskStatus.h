// What a behaviour-tree task answers on each tick.
#pragma once

#include <string_view>

namespace engine {

enum class TaskStatus { Failure = 1, Success = 2, Running = 3 };

[[nodiscard]] constexpr std::string_view TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Failure:
            return "Failure";
        case TaskStatus::Success:
            return "Success";
        case TaskStatus::Running:
            return "Running";
    }
    return "?";
}

}  // namespace engine

// The switchable debug log of the game's own development lines; writes to the engine
// log at info level while Is_Log is set (and the engine log itself is on).
#pragma once

#include "engine/core/GameContext.h"
#include <string_view>

#include "engine/core/Object.h"

class Logger {
public:
    static inline engine::ContextField<bool> Is_Log{true};

    static void Log(std::string_view message);
    // The line ends with the name of the object it concerns.
    static void Log(std::string_view message, const engine::Object* context);
};

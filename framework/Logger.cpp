// Development lines go through the engine log so that its global switch and the test
// capture see them too.
#include "framework/Logger.h"

#include "engine/core/Log.h"

void Logger::Log(std::string_view message) {
    if (!Is_Log) return;
    engine::Log::Write(engine::LogLevel::Info, message);
}

void Logger::Log(std::string_view message, const engine::Object* context) {
    if (!Is_Log) return;
    if (context == nullptr) {
        engine::Log::Write(engine::LogLevel::Info, message);
        return;
    }
    engine::Log::Info("{} ({})", message, context->GetName());
}

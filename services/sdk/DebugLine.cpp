/*
 * Formats the bridge's debug lines and hands them to the engine log, each under the core's tag.
 */
#include "services/sdk/DebugLine.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "services/sdk/VostrandUmbrixSDKCore.h"

namespace bridge_debug {

bool Enabled() {
    return engine::Application::IsDebugBuild();
}

void CallLine(std::string_view operation,
              std::initializer_list<std::pair<std::string_view, std::string>> args) {
    // Tested before any text is joined, so other builds do no formatting here.
    if (!Enabled()) return;
    if (args.size() == 0) {
        engine::Log::Info("[{}] {}() called", VostrandUmbrixSDKCore::LOG_TAG, operation);
        return;
    }
    std::string listed;
    // The separator is added only once something is listed, so two pairs give "name=a, times=2".
    for (const auto& [name, value] : args)
        listed += (listed.empty() ? "" : ", ") + std::string(name) + "=" + value;
    engine::Log::Info("[{}] {}() called with: {}", VostrandUmbrixSDKCore::LOG_TAG, operation, listed);
}

void Line(std::string_view text) {
    if (Enabled()) engine::Log::Info("[{}] {}", VostrandUmbrixSDKCore::LOG_TAG, text);
}

}  // namespace bridge_debug

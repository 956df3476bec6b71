/*
 * Remembers in the current GameContext which boundary names were reported, so that
 * ReportUninstalled logs each name once and WasReportedUninstalled answers from the same set.
 */
#include "engine/core/Boundary.h"

#include <set>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/GameContext.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct ReportedBoundaries {
    // The transparent std::less<> lets find take a string_view without building a string.
    std::set<std::string, std::less<>> names;
};

}  // namespace

void ReportUninstalled(std::string_view boundary) {
    auto& reported = GameContext::Current().Get<ReportedBoundaries>().names;
    if (reported.emplace(boundary).second) {
        Log::Error("{}: nothing is installed; the program did not make its installation call", boundary);
    }
    ENGINE_ASSERT(false, "a call reached a boundary nobody installed");
}

bool WasReportedUninstalled(std::string_view boundary) {
    const auto& reported = GameContext::Current().Get<ReportedBoundaries>().names;
    return reported.find(boundary) != reported.end();
}

}  // namespace engine

/*
 * Holds the helpers that end the process on a broken invariant and keep the engine log off stderr.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace fuzzing {

void Fail(std::string_view what) {
    // The precision bounds the print because a string_view need not end in a null.
    std::fprintf(stderr, "fuzz invariant failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void QuietLog() {
    static const bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzzing

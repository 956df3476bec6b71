/*
 * Logs a failed check, then hands it to the single process-wide handler, or aborts when none is
 * set.
 */
#include "engine/core/Assert.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

AssertHandler& Handler() {
    static AssertHandler handler;
    return handler;
}

}  // namespace

// Each scope puts back the handler it found, so nested scopes must end in reverse order of their
// creation.
ScopedAssertHandler::ScopedAssertHandler(AssertHandler handler) : m_previous(std::move(Handler())) {
    Handler() = std::move(handler);
}

ScopedAssertHandler::~ScopedAssertHandler() {
    Handler() = std::move(m_previous);
}

namespace detail {

void FailAssert(const AssertFailure& failure) {
    Log::Error("Assertion failed: {} ({}) at {}:{}", failure.message, failure.expression, failure.file,
               failure.line);
    // If the handler returns, execution continues after the failed check.
    if (const AssertHandler& handler = Handler()) {
        handler(failure);
        return;
    }
    std::abort();
}

}  // namespace detail
}  // namespace engine

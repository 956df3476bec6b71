// Debug-only checks of the invariants the code relies on (handles valid where required,
// indices in range, no re-entrant change where it is forbidden). A failed check logs an
// error naming the check and hands it to the failure handler, which aborts unless a test
// replaced it; release builds compile the checks away.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

struct AssertFailure {
    std::string_view expression;
    std::string_view message;
    std::string_view file;
    int line = 0;
};

using AssertHandler = std::function<void(const AssertFailure&)>;

// Replaces the failure handler while it lives (tests that show a check fires).
class ScopedAssertHandler {
public:
    explicit ScopedAssertHandler(AssertHandler handler);
    ~ScopedAssertHandler();
    ScopedAssertHandler(const ScopedAssertHandler&) = delete;
    ScopedAssertHandler& operator=(const ScopedAssertHandler&) = delete;

private:
    AssertHandler m_previous;
};

namespace detail {
void FailAssert(const AssertFailure& failure);
}

}  // namespace engine

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(0)
#else
#define ENGINE_ASSERT(condition, message) \
    ((condition)                          \
         ? static_cast<void>(0)           \
         : ::engine::detail::FailAssert(::engine::AssertFailure{#condition, (message), __FILE__, __LINE__}))
#endif

// Lets a test run code that is meant to fail a debug assertion (a call through a door
// nobody installed): while it lives, failed assertions are counted instead of aborting.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assert.h"

namespace testsupport {

class AssertRecorder {
public:
    AssertRecorder()
        : m_handler(
              [this](const engine::AssertFailure& failure) { messages.emplace_back(failure.message); }) {}

    [[nodiscard]] int Failures() const { return static_cast<int>(messages.size()); }

    std::vector<std::string> messages;

private:
    engine::ScopedAssertHandler m_handler;
};

}  // namespace testsupport

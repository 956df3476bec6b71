/*
 * Checks that switching the log off stops neither a LogCapture nor the error counter.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesRecordsEvenWhenTheGameSwitchesTheLogOff) {
    LogCapture capture;
    Log::SetEnabled(false);
    Log::Warning("table {} missing", "Role_RoleData");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "table Role_RoleData missing"));
    Log::SetEnabled(true);
}

TEST(Log, ErrorsAreCountedWhileTheLogIsOff) {
    // The counter is a running total shared with other tests, so only its growth is compared.
    // Errors and exceptions both add to it.
    const int before = Log::ErrorCount();
    Log::SetEnabled(false);
    Log::Error("lost");
    Log::Exception("thrown");
    Log::Info("not counted");
    Log::SetEnabled(true);
    EXPECT_EQ(Log::ErrorCount(), before + 2);
}

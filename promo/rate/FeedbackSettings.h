// Where feedback goes and how it is sealed: the support service's release and test
// addresses (https; the build kind picks one), the DES key shared with the service, and
// the upload's time-outs. The defaults come from the build's settings; tests point the
// address at a loopback server. Main thread.
#pragma once

#include <string>

struct FeedbackSettings {
    static constexpr const char* kPath = "/help_upload/v1";

    std::string releaseHost;  // "https://host"
    std::string testHost;
    std::string desKey;  // 8 characters
    long connectTimeoutSeconds = 10;
    long totalTimeoutSeconds = 30;

    // The address of this build kind: host + kPath.
    [[nodiscard]] std::string UploadUrl() const;

    static FeedbackSettings& Current();
    // Back to the build's settings (tests).
    static void Reset();
};

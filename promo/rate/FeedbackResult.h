// The support service's reply to a feedback upload, and the text of it that may reach
// the log.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct FeedbackResult {
    std::string log_id;
    std::string error_code;  // "0" is success
    std::string error_msg;

    // Nothing for a body that is not a JSON object of texts with an error code.
    static std::optional<FeedbackResult> Parse(std::string_view body);
    // The service's words cut to 200 characters with control characters taken out, so a
    // reply cannot flood or forge log lines.
    static std::string LoggableText(std::string_view text);
};

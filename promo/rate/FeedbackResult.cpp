/*
 * Turns a feedback reply into three texts, or into nothing if a field has an unexpected type, and
 * trims text for the log. Bad JSON shows up as a discarded value instead of an exception.
 */
#include "promo/rate/FeedbackResult.h"

#include <nlohmann/json.hpp>

namespace {

constexpr size_t kLoggedCharacters = 200;

// A missing or null field reads as empty text, and an integer as its digits, so error_code 0 and
// "0" mean the same. Other types return nothing, which makes Parse reject the reply.
std::optional<std::string> TextField(const nlohmann::json& reply, const char* name) {
    const auto it = reply.find(name);
    if (it == reply.end() || it->is_null()) return std::string();
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return std::nullopt;
}

}  // namespace

std::optional<FeedbackResult> FeedbackResult::Parse(std::string_view body) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("error_code")) return std::nullopt;
    FeedbackResult result;
    const auto logId = TextField(reply, "log_id");
    const auto code = TextField(reply, "error_code");
    const auto message = TextField(reply, "error_msg");
    if (!logId || !code || !message) return std::nullopt;
    result.log_id = *logId;
    result.error_code = *code;
    result.error_msg = *message;
    return result;
}

std::string FeedbackResult::LoggableText(std::string_view text) {
    std::string kept;
    size_t characters = 0;
    for (size_t i = 0; i < text.size() && characters < kLoggedCharacters; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7f) continue;
        // Count a character at its first byte, so a cut never splits one.
        if ((byte & 0xC0) != 0x80) ++characters;
        kept.push_back(text[i]);
        // The rest of a character follows its first byte uncounted: if a two-byte letter is number
        // 200, both bytes are kept before the outer loop stops.
        while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            kept.push_back(text[++i]);
        }
    }
    return kept;
}

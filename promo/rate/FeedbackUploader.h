// Sends the feedback form to the support service: one form POST with connect and total
// time-outs, run on a web worker while a routine waits, so the reply is read on the main
// thread. A form whose upload failed (no answer, or an HTTP error) is kept in the maker
// database and sent once more at the next start, so the player's words are not lost.
// The component lives on the kept object "FeedbackUploader".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameContext.h"
#include "engine/core/Handle.h"

class FeedbackUploader : public engine::Behaviour {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    enum class Outcome { Sent, ErrorReply, Malformed, Failed };

    static constexpr std::string_view kPendingSetting = "feedback_pending";

    static FeedbackUploader* Instance();
    // `keepOnFailure`: a failed upload is kept for the next start.
    void Upload(Form form, bool keepOnFailure, std::function<void(Outcome)> onDone);
    [[nodiscard]] bool IsUploading() const { return m_uploads > 0; }

    // The form kept by an earlier session, sent once; no-op when there is none or it was
    // already tried in this process.
    static void RetryPendingOnce();
    // The kept form, if any (tests and the retry).
    [[nodiscard]] static std::optional<Form> PendingForm();

    static inline engine::ContextField<engine::Handle<FeedbackUploader>> _instance;
    static inline engine::ContextField<bool> _retried{false};

private:
    engine::Coroutine Post(Form form, bool keepOnFailure, std::function<void(Outcome)> onDone);
    static void Keep(const Form& form);
    static void ClearPending();
    int m_uploads = 0;
};

/*
 * Posts a feedback form in a coroutine, sorts the answer into an Outcome and can hold one failed
 * form for a later try. Upload starts Post, which waits for the transfer and, when asked, passes
 * the form to Keep if the transfer itself failed. RetryPendingOnce reads that form back through
 * PendingForm, clears it and uploads it again without keeping it. The two ends meet in one setting
 * of the maker store, so a newly kept form replaces an older one.
 */
#include "promo/rate/FeedbackUploader.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/maker/DesktopHost.h"
#include "platform/maker/MakerStore.h"
#include "platform/web/WebTransfer.h"
#include "promo/rate/FeedbackResult.h"
#include "promo/rate/FeedbackSettings.h"

namespace {

platform::MakerStore* Store() {
    return platform::CurrentDesktopHost().store.get();
}

std::shared_ptr<platform::WebTransfer> StartPost(const FeedbackUploader::Form& form) {
    const FeedbackSettings& settings = FeedbackSettings::Current();
    platform::WebLimits& limits = platform::WebLimits::Current();
    // The limits are shared through WebLimits::Current(), so this form's time-outs are put in for
    // the start of its transfer and the saved copy goes back straight after.
    const platform::WebLimits saved = limits;
    limits.connectTimeoutSeconds = settings.connectTimeoutSeconds;
    limits.totalTimeoutSeconds = settings.totalTimeoutSeconds;
    auto transfer = platform::WebTransfer::StartPostForm(settings.UploadUrl(), form);
    limits = saved;
    return transfer;
}

}  // namespace

FeedbackUploader* FeedbackUploader::Instance() {
    if (!_instance.Get()) {
        engine::GameObject* object = engine::GameObject::Create("FeedbackUploader");
        // Keeps the object, and with it a running upload, alive across scene changes.
        DontDestroyOnLoad(object);
        _instance = engine::Handle<FeedbackUploader>(object->AddComponent<FeedbackUploader>());
    }
    return _instance.Get().Get();
}

void FeedbackUploader::Upload(Form form, bool keepOnFailure, std::function<void(Outcome)> onDone) {
    StartCoroutine(Post(std::move(form), keepOnFailure, std::move(onDone)));
}

// The parameters are taken by value because the coroutine outlives the call to Upload; references
// to its arguments would dangle after the wait.
engine::Coroutine FeedbackUploader::Post(Form form, bool keepOnFailure, std::function<void(Outcome)> onDone) {
    ++m_uploads;
    const auto transfer = StartPost(form);
    co_await engine::WaitUntil{[&transfer] { return transfer->IsDone(); }};
    --m_uploads;
    const platform::WebResult& result = transfer->Result();
    Outcome outcome = Outcome::Sent;
    if (!result.ok) {
        engine::Log::Warning("Feedback: the upload failed: {}", FeedbackResult::LoggableText(result.error));
        // Only a failed transfer keeps the form; once a reply has arrived, even an unreadable one
        // or an error, it is not stored.
        if (keepOnFailure) Keep(form);
        outcome = Outcome::Failed;
    } else if (const auto reply = FeedbackResult::Parse(result.body); !reply) {
        engine::Log::Warning("Feedback: the reply cannot be read: {}",
                             FeedbackResult::LoggableText(result.body));
        outcome = Outcome::Malformed;
    } else if (reply->error_code == "0") {
        engine::Log::Info("反馈成功");
    } else {
        engine::Log::Warning("Feedback: {}", FeedbackResult::LoggableText(reply->error_msg));
        outcome = Outcome::ErrorReply;
    }
    if (onDone) onDone(outcome);
}

void FeedbackUploader::Keep(const Form& form) {
    platform::MakerStore* store = Store();
    if (store == nullptr) {
        engine::Log::Warning("Feedback: no maker database; the failed form is not kept");
        return;
    }
    // An array of pairs, such as [["pid","3"],["text","hi"]], keeps the order of the fields and
    // lets a name repeat, which a JSON object would not.
    nlohmann::json fields = nlohmann::json::array();
    for (const auto& [name, value] : form) fields.push_back({name, value});
    store->SetSetting(kPendingSetting, fields.dump());
    engine::Log::Info("Feedback: the form is kept and sent again at the next start");
}

void FeedbackUploader::ClearPending() {
    // Empty text stands for no kept form, and PendingForm reads it that way.
    if (platform::MakerStore* store = Store()) store->SetSetting(kPendingSetting, "");
}

std::optional<FeedbackUploader::Form> FeedbackUploader::PendingForm() {
    platform::MakerStore* store = Store();
    if (store == nullptr) return std::nullopt;
    const auto text = store->Setting(kPendingSetting);
    if (!text || text->empty()) return std::nullopt;
    const nlohmann::json fields = nlohmann::json::parse(*text, nullptr, false);
    if (!fields.is_array()) return std::nullopt;
    Form form;
    for (const auto& field : fields) {
        if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string()) {
            // One bad pair rejects the whole form, so it is not sent in part.
            return std::nullopt;
        }
        form.emplace_back(field[0].get<std::string>(), field[1].get<std::string>());
    }
    return form;
}

void FeedbackUploader::RetryPendingOnce() {
    if (_retried) return;
    _retried = true;
    // Must be read before ClearPending empties the setting.
    auto form = PendingForm();
    if (platform::MakerStore* store = Store();
        store != nullptr && store->Setting(kPendingSetting).has_value()) {
        // Empty text is the normal cleared state; other text that yields no form is unreadable and
        // gets the warning.
        if (!form && !store->Setting(kPendingSetting)->empty()) {
            engine::Log::Warning("Feedback: the kept form cannot be read; it is dropped");
        }
    }
    // Taken out first: this is its one more try, whatever the answer.
    ClearPending();
    if (!form) return;
    Instance()->Upload(std::move(*form), false, [](Outcome outcome) {
        if (outcome == Outcome::Failed)
            engine::Log::Warning("Feedback: the kept form failed again; it is dropped");
    });
}

/*
 * Fills one shared settings object from macros that the build may define itself, with the values
 * here used otherwise.
 */
#include "promo/rate/FeedbackSettings.h"

#include "engine/core/Application.h"

#ifndef GAME_FEEDBACK_RELEASE_HOST
#define GAME_FEEDBACK_RELEASE_HOST "https://support.vostrand.com"
#endif
#ifndef GAME_FEEDBACK_TEST_HOST
#define GAME_FEEDBACK_TEST_HOST "https://support-test.vostrand.com"
#endif
#ifndef GAME_FEEDBACK_DES_KEY
#define GAME_FEEDBACK_DES_KEY "m%o!t*z@"
#endif

namespace {

FeedbackSettings Defaults() {
    FeedbackSettings settings;
    settings.releaseHost = GAME_FEEDBACK_RELEASE_HOST;
    settings.testHost = GAME_FEEDBACK_TEST_HOST;
    settings.desKey = GAME_FEEDBACK_DES_KEY;
    return settings;
}

}  // namespace

// kPath starts with the slash, so the hosts must not end with one.
std::string FeedbackSettings::UploadUrl() const {
    return (engine::Application::IsDebugBuild() ? testHost : releaseHost) + kPath;
}

FeedbackSettings& FeedbackSettings::Current() {
    static FeedbackSettings settings = Defaults();
    return settings;
}

void FeedbackSettings::Reset() {
    // Assigns into the same object, so references from Current() stay valid; the time-outs return
    // to 10 and 30 as well.
    Current() = Defaults();
}

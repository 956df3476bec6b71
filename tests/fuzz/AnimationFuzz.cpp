// Animator controllers and clips: any text gives a checked controller or clip, or nothing.
#include "FuzzTarget.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::string_view text = fuzzing::AsText(data, size);
    (void)engine::AnimatorController::Parse(text, "fuzz");
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_discarded()) (void)engine::AnimationClip::FromJson(document, "fuzz");
    return 0;
}

// The login title and the load of the game scene behind the progress bar.
#include "framework/LoginView.h"

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/I18n.h"
#include "framework/LoginViewMediator.h"
#include "framework/audio/SoundManager.h"

using namespace engine;

void LoginView::SetTitle() {
    if (Text* title = lblTitle.Get()) title->SetText(I18n::T(1));
}

void LoginView::LoadScene() {
    SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return;
    sound->PlaySound(kTitleMusic, SoundChannel::BGM, 0, true);
    StartCoroutine(Load());
}

// Two counters drive the bar: target follows the operation's progress, and shown climbs toward it
// by one per pass, so even a load that finishes at once fills the bar in 100 steps.
Coroutine LoginView::Load() {
    int shown = 0;
    int target = 0;
    bool progressRead = false;
    std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(kGameScene);
    if (!operation || operation->HasFailed()) {
        Log::Error("LoginView: the scene \"{}\" cannot be loaded", kGameScene);
        co_return;
    }
    // Set before the first wait, or a quick load could switch scenes before the bar has filled.
    operation->SetAllowSceneActivation(false);
    while (true) {
        if (!progressRead) {
            const float loaded = operation->Progress();
            // Progress of 0.9 or more counts as loaded and lifts target to 100; below it the
            // fraction is cut to a whole percent, so 0.456 gives 45.
            if (loaded < 0.9f) {
                target = static_cast<int>(loaded * 100.0f);
            } else {
                target = 100;
                progressRead = true;
            }
        }
        if (shown < target) {
            ++shown;
            if (Slider* bar = progress.Get()) bar->SetValue(static_cast<float>(shown) / 100.0f);
            co_await WaitForEndOfFrame{};
        }
        // Checked after the step, so the pass that shows 100 also releases the scene and ends the
        // routine.
        if (target == 100 && shown == 100) {
            operation->SetAllowSceneActivation(true);
            co_return;
        }
        co_await NextFrame{};
    }
}

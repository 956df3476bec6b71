// The wake-up order of the game scene and the pause and quit reports.
#include "framework/GameApp.h"

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "framework/DataManager.h"
#include "framework/save/CryptoPrefs.h"

using namespace engine;

namespace {

constexpr int kFrameRate = 60;
constexpr float kDesignAspect = 0.5625f;  // 9:16
// 0.5625 - 9/22: a 9:22 screen adds this much height.
constexpr float kTallAspectSpan = 0.1534091f;
constexpr float kTallExtraHeight = 480.0f;

}  // namespace

// Built on the first call, so the hooks can be installed before any GameApp object exists. The
// reference stays valid for the rest of the program.
GameAppHooks& GameApp::Hooks() {
    static GameAppHooks hooks;
    return hooks;
}

// Only one side of the design size changes: height on screens narrower than 9:16, width on the
// others. The height passed in must not be zero, which Awake checks.
Vector2 GameApp::FitResolution(Vector2 design, int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect < kDesignAspect) {
        // The extra height grows in proportion to the missing aspect: 1080 x 2640 is 9:22, so a
        // 1080 x 1920 design gets the full 480 and becomes 1080 x 2400.
        design.y += (kDesignAspect - aspect) / kTallAspectSpan * kTallExtraHeight;
    } else {
        // The width follows the aspect at fixed height: a 1536 x 2048 screen has aspect 0.75, so
        // 1080 becomes 1440. At exactly 9:16 the width stays as it is.
        design.x = aspect * design.x / kDesignAspect;
    }
    return design;
}

void GameApp::CheckSavedDataVersion() {
    const std::string saved = CryptoPrefs::GetString(kKeyVersion, "");
    if (saved.empty()) {
        CryptoPrefs::SetValue(kKeyVersion, std::string(VersioneInScript));
    } else if (saved != VersioneInScript) {
        CryptoPrefs::DeleteAll();
    }
}

void GameApp::Awake() {
    Log::SetEnabled(false);
    // Must come before initPlayerRole below, which restores the saved role: a wipe after that
    // would remove data already in use.
    CheckSavedDataVersion();
    Application::SetTargetFrameRate(kFrameRate);

    SingletonMono<GameApp>::Awake();
    // The fit below starts from the current referenceResolution, so letting a second copy through
    // would stretch an already fitted size again.
    if (SingletonMono<GameApp>::Instance() != this) return;  // a second copy: its object is going
    instance = this;

    // A minimised window may report no size; the fit waits for a real one.
    if (Screen::Width() > 0 && Screen::Height() > 0) {
        referenceResolution = FitResolution(referenceResolution, Screen::Width(), Screen::Height());
    }
    DataManager::Instance().Init();
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    if (GameObject* joystick = moveJoy.Get()) joystick->SetActive(false);
    Object::DontDestroyOnLoad(GetGameObject());
    Hooks().initPlayerRole();
}

void GameApp::Start() {
    // The controller belongs to a higher layer that this code cannot include, so it is found by
    // its registered name and created through its type record.
    const TypeInfo* controller = TypeRegistry::Find(kGameCtrlType);
    if (controller == nullptr || !controller->create) {
        Log::Error("GameApp: no component type \"{}\" is registered; the game cannot run", kGameCtrlType);
        return;
    }
    GameObject::Create(std::string(kGameCtrlType))->AddComponent(*controller);
}

void GameApp::OnApplicationPause(bool paused) {
    if (paused) Hooks().storeQuitTime();
}

void GameApp::OnApplicationQuit() {
    // The full role save runs on quit only; a pause stores just the time.
    Hooks().savePlayerRole();
    Hooks().storeQuitTime();
}

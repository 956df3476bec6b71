// The application object's wake-up: the saved-data version check, the screen fit, the
// order of its steps, a second copy, and the pause and quit reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "framework/DataManager.h"
#include "framework/GameApp.h"
#include "framework/save/CryptoPrefs.h"
#include "framework/save/PlayerData.h"
#include "StartupFixture.h"
#include "tests/support/AssertRecorder.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// One screen size in and the design size expected out, checked within 0.05, so a figure such as
// 2235.9 may be rounded to one decimal.
struct FitRow {
    int width;
    int height;
    float expectedX;
    float expectedY;
};

class ScreenFit : public ::testing::TestWithParam<FitRow> {};

// The expected size depends on the screen's ratio and not on its pixel count: 1080x2400 and
// 1440x3200 have the same ratio and share the result 2272. On a wider screen the width follows the
// ratio in full, 1920 * 1536 / 2048 = 1440. On a taller one the height grows by less than the full
// ratio would give, since 1080x2400 expects 2272 and not 2400.
TEST_P(ScreenFit, DesignResolutionFollowsTheAspect) {
    const FitRow row = GetParam();
    const Vector2 fitted = GameApp::FitResolution({1080.0f, 1920.0f}, row.width, row.height);
    EXPECT_NEAR(fitted.x, row.expectedX, 0.05f);
    EXPECT_NEAR(fitted.y, row.expectedY, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Values(FitRow{1080, 1920, 1080.0f, 1920.0f},  // 9:16 stays
                                           FitRow{1080, 2340, 1080.0f, 2235.9f},  // taller: height grows
                                           FitRow{1080, 2400, 1080.0f, 2272.0f},
                                           FitRow{1440, 3200, 1080.0f, 2272.0f},
                                           FitRow{1536, 2048, 1440.0f, 1920.0f}));  // wider: width grows

// Records the application object's calls into the layers above, with what the hub
// looked like when the role was made.
struct HookLog {
    // Kept in call order and compared as a whole, so that an extra, missing or swapped call fails
    // a test.
    std::vector<std::string> calls;
    // Copied inside the initPlayerRole hook, because a look at the hub after the wake-up could not
    // tell whether it was ready before the role or only later.
    bool hubInitialisedAtRole = false;

    // The lambdas capture this object by pointer, so it must outlive their stay in the static
    // hooks; the fixture's TearDown puts empty hooks back.
    void Install() {
        GameAppHooks& installed = GameApp::Hooks();
        installed.initPlayerRole = [this] {
            calls.push_back("initPlayerRole");
            hubInitialisedAtRole = DataManager::Instance().isInit;
        };
        installed.savePlayerRole = [this] { calls.push_back("savePlayerRole"); };
        installed.storeQuitTime = [this] { calls.push_back("storeQuitTime"); };
    }
};

// Every case first puts its saved values and screen size in place and then calls MakeApp, which
// runs the whole wake-up before it returns. The hooks and the reference resolution are static and
// outlive a test, so the fixture sets both up again each time.
class GameAppWakeUp : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The wake-up overwrites this static with the fitted size; without the reset the next test
        // would start from the result of the last one.
        GameApp::referenceResolution = {1080.0f, 1920.0f};
        hooks.Install();
    }
    void TearDown() override {
        GameApp::Hooks() = GameAppHooks{};
        StartupTest::TearDown();
    }

    // The scene object of the application object, with its joystick.
    GameApp* MakeApp(GameObject* joystick = GameObject::Create("JoyStick")) {
        GameObject* object = GameObject::Create("GameApp");
        // Switched off before the component is added, so that the wake-up waits until moveJoy is
        // set. Switching the object on below then runs it at once, and the tests can check its
        // results without a frame.
        object->SetActive(false);
        auto* app = object->AddComponent<GameApp>();
        app->moveJoy = joystick;
        object->SetActive(true);
        return app;
    }

    HookLog hooks;
};

TEST_F(GameAppWakeUp, FirstLaunchStoresTheVersionAndDeletesNothing) {
    // Seven differs from the default of 20 used in the check below, so reading 7 back proves that
    // the value survived. A missing version counts as a first launch and not as a mismatch.
    PlayerData::SetInt("StrengthValue", 7);
    MakeApp();
    EXPECT_EQ(CryptoPrefs::GetString("_KEY_VERSION", ""), "1.0.2");
    EXPECT_EQ(PlayerData::GetInt("StrengthValue", 20), 7);
}

// The wipe reaches both stores, CryptoPrefs and PlayerData. As the version key goes too and is not
// written again in this wake-up, the next one finds no version and takes the first-launch path.
TEST_F(GameAppWakeUp, AnotherSavedVersionWipesEverySaveAndLeavesTheVersionUnwritten) {
    CryptoPrefs::SetString("_KEY_VERSION", "1.0.1");
    CryptoPrefs::SetInt("1Gold", 500);
    PlayerData::SetInt("currentMaxTheme", 3);
    MakeApp();
    EXPECT_FALSE(CryptoPrefs::HasKey("_KEY_VERSION"));
    EXPECT_FALSE(CryptoPrefs::HasKey("1Gold"));
    EXPECT_FALSE(PlayerData::HasKey("currentMaxTheme"));
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"initPlayerRole"});  // the role is made afresh
}

TEST_F(GameAppWakeUp, TheSameVersionKeepsTheSaves) {
    CryptoPrefs::SetString("_KEY_VERSION", "1.0.2");
    // Saved as 2 and read back with a default of 1, so a wiped store would show up as 1.
    PlayerData::SetInt("currentMaxTheme", 2);
    MakeApp();
    EXPECT_EQ(PlayerData::GetInt("currentMaxTheme", 1), 2);
}

TEST_F(GameAppWakeUp, StepsLeaveTheApplicationReadyAndMakeTheRoleLast) {
    // Must come before MakeApp, because the wake-up fits the design size to the screen it finds:
    // 1080x2400 gives the height of 2272 checked below.
    engine::Screen::SetResolution(1080, 2400);
    GameApp* app = MakeApp();

    EXPECT_FALSE(engine::Log::IsEnabled());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(GameApp::instance.Get(), app);
    EXPECT_NEAR(GameApp::referenceResolution.Get().y, 2272.0f, 0.05f);
    EXPECT_TRUE(DataManager::Instance().isInit);
    EXPECT_EQ(engine::Screen::SleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_FALSE(app->moveJoy->IsActiveSelf());
    EXPECT_EQ(app->GetGameObject()->GetScene()->GetName(), "DontDestroyOnLoad");
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"initPlayerRole"});
    // Shows the order of the steps: the hub was already initialised when the role was made.
    EXPECT_TRUE(hooks.hubInitialisedAtRole);
}

TEST_F(GameAppWakeUp, ASecondCopyDestroysItselfAndDoesNothingMore) {
    GameApp* first = MakeApp();
    // On this screen a second fit would widen the design size to 1440, so the width of 1080 below
    // shows that the second copy did not fit again.
    engine::Screen::SetResolution(1536, 2048);
    engine::Handle<GameObject> secondJoystick = GameObject::Create("SecondJoyStick");
    MakeApp(secondJoystick.Get());
    // The count of application objects is taken after a frame, which gives the second copy's
    // destruction time to finish.
    Frames(1);

    EXPECT_EQ(GameApp::instance.Get(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameApp>().size(), 1u);
    // The first copy hides its joystick on waking; this one stays visible because the second copy
    // gives up before that step.
    EXPECT_TRUE(secondJoystick->IsActiveSelf());
    EXPECT_NEAR(GameApp::referenceResolution.Get().x, 1080.0f, 0.05f);  // fitted once, for the first screen
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"initPlayerRole"});
}

TEST_F(GameAppWakeUp, PauseStoresTheQuitTimeAndResumeStoresNothing) {
    MakeApp();
    // Drops the initPlayerRole call of the wake-up, leaving only what the pause reports cause.
    hooks.calls.clear();
    engine::Application::NotifyPause(true);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"storeQuitTime"});
    engine::Application::NotifyPause(false);
    EXPECT_EQ(hooks.calls, std::vector<std::string>{"storeQuitTime"});
}

TEST_F(GameAppWakeUp, QuitSavesThePlayerRoleBeforeStoringTheTime) {
    MakeApp();
    hooks.calls.clear();
    engine::Application::Quit();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"savePlayerRole", "storeQuitTime"}));
}

TEST_F(GameAppWakeUp, AWakeUpWithoutTheGameLayerInstalledReportsTheMissingDoor) {
    // Undoes the install from SetUp, so that each of the three hooks is empty when it is called.
    GameApp::Hooks() = GameAppHooks{};
    testsupport::AssertRecorder uninstalled;
    engine::LogCapture log;

    MakeApp();
    engine::Application::Quit();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameAppHooks.initPlayerRole: nothing is installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameAppHooks.savePlayerRole: nothing is installed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameAppHooks.storeQuitTime: nothing is installed"));
    // One failure per hook: initPlayerRole in the wake-up, then savePlayerRole and storeQuitTime
    // on quitting.
    EXPECT_EQ(uninstalled.Failures(), 3);
}

// Stands in for the run controller, which the game layer registers under this name.
class StandInController : public engine::Behaviour {};

TEST_F(GameAppWakeUp, StartCreatesTheControllerOnItsOwnObject) {
    // A function-local static registers the type once per process, even when the test is repeated
    // in the same run.
    static const bool registered =
        engine::TypeRegistry::RegisterComponent<StandInController, engine::Behaviour>(
            "GameCtrl", [](engine::TypeBuilder<StandInController>&) {});
    ASSERT_TRUE(registered);
    MakeApp();
    // The controller is made in the start step, which needs a frame after the wake-up.
    Frames(1);
    GameObject* controller = GameObject::Find("GameCtrl");
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller->GetComponent<StandInController>(), nullptr);
    // The application object is kept across scenes, but the controller is not placed in that kept
    // scene with it.
    EXPECT_NE(controller->GetScene()->GetName(), "DontDestroyOnLoad");
}

}  // namespace

// The login scene as shipped: the facade wired before "startup", the localised title,
// the looping title music, and the game scene loaded behind a bar that never moves back
// and shows exactly 1 before the scene activates; and the two ways the login stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneDocuments.h"
#include "engine/core/SceneManager.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/App.h"
#include "framework/AppFacade.h"
#include "framework/LoginView.h"
#include "framework/LoginViewMediator.h"
#include "framework/MediatorRegistrar.h"
#include "framework/audio/SoundManager.h"
#include "StartupFixture.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::SceneManager;

constexpr const char* kGameMarker = "GameSceneMarker";

class LoginFlow : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Facade::Destroy();
        ASSERT_TRUE(engine::SceneDocuments::Install());
        // The game scene's own objects belong to the game layer; a marker stands in.
        SceneManager::RegisterScene("Game", [](engine::Scene&) { GameObject::Create(kGameMarker); });
    }
    void TearDown() override {
        engine::Facade::Destroy();
        StartupTest::TearDown();
    }

    static bool InGameScene() { return SceneManager::GetActiveScene().GetName() == "Game"; }
};

TEST_F(LoginFlow, LoadsTheGameSceneBehindABarThatClimbsToExactlyOne) {
    SceneManager::LoadScene("Login");
    auto* view = engine::Object::FindObjectOfType<LoginView>();
    ASSERT_NE(view, nullptr);
    Handle<engine::Slider> bar = view->progress;
    ASSERT_TRUE(bar);

    // Every value the bar shows, also the last one set in the frame the scene activates.
    std::vector<float> shown{bar->GetValue()};
    bar->onValueChanged.AddListener([&shown](float value) { shown.push_back(value); });
    for (int frame = 0; frame < 400 && !InGameScene(); ++frame) Frames(1);
    ASSERT_TRUE(InGameScene());
    EXPECT_NE(GameObject::Find(kGameMarker), nullptr);
    for (size_t i = 1; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(shown[i], shown[i - 1]);
        EXPECT_LE(shown[i] - shown[i - 1], 0.01f + 1e-6f);  // one percent per frame at most
    }
    EXPECT_EQ(shown.back(), 1.0f);
}

TEST_F(LoginFlow, ShowsTheTitleAndLoopsTheTitleMusicIntoTheGameScene) {
    SceneManager::LoadScene("Login");
    auto* view = engine::Object::FindObjectOfType<LoginView>();
    ASSERT_NE(view, nullptr);
    // Every wake-up has run: the facade exists and holds the mediator before "startup".
    AppFacade* facade = AppFacade::Instance();
    ASSERT_NE(facade, nullptr);
    EXPECT_TRUE(facade->HasMediator(LoginViewMediator::NAME));
    EXPECT_TRUE(facade->HasProxy("LocalModelProxy"));
    EXPECT_TRUE(facade->HasCommand(AppFacade::STARTUP));

    Frames(1);  // App's start sends "startup"
    EXPECT_EQ(view->lblTitle->GetText(), "Volley Knight");
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    const auto& music = sound->CurrentBGMSoundInstance();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->soundName, "BGM_Start");
    EXPECT_EQ(music->channelName, "bgm");
    EXPECT_TRUE(music->loop);

    for (int frame = 0; frame < 400 && !InGameScene(); ++frame) Frames(1);
    ASSERT_TRUE(InGameScene());
    // The login view went with its scene and took its mediator along; the starter, the
    // sound manager and the music stay.
    EXPECT_FALSE(facade->HasMediator(LoginViewMediator::NAME));
    EXPECT_TRUE(facade->HasCommand(AppFacade::STARTUP));
    EXPECT_NE(engine::Object::FindObjectOfType<App>(), nullptr);
    ASSERT_EQ(SoundManager::Instance(), sound);
    ASSERT_NE(sound->CurrentBGMSoundInstance(), nullptr);
    EXPECT_EQ(sound->CurrentBGMSoundInstance()->soundName, "BGM_Start");
}

// A login scene built in code, with the parts each case leaves out.
struct LoginParts {
    bool soundManager = true;
    bool markedView = true;
};

void BuildLogin(const LoginParts& parts) {
    GameObject::Create("App")->AddComponent<App>();
    if (parts.soundManager) GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    GameObject* view = GameObject::Create("LoginView");
    view->SetActive(false);
    if (parts.markedView) view->AddComponent<LoginView>();
    view->AddComponent<MediatorRegistrar>();
    view->SetActive(true);
}

TEST_F(LoginFlow, WithoutASoundManagerTheLoginStays) {
    engine::LogCapture capture;
    BuildLogin({.soundManager = false});
    Frames(120);
    EXPECT_FALSE(InGameScene());
    EXPECT_TRUE(capture.Contains("you should put it on gameobject in scene!"));
}

TEST_F(LoginFlow, WithoutAMarkedViewNoMediatorIsRegisteredAndTheLoginStays) {
    BuildLogin({.markedView = false});
    Frames(120);
    EXPECT_FALSE(InGameScene());
    EXPECT_FALSE(AppFacade::Instance()->HasMediator(LoginViewMediator::NAME));
}

TEST_F(LoginFlow, ASecondEnableRegistersNothingNewAndADisableKeepsTheMediator) {
    BuildLogin({});
    GameObject* view = GameObject::Find("LoginView");
    auto* registering = view->GetComponent<MediatorRegistrar>();
    const auto first = registering->mediator();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(registering->target(), view->GetComponent<LoginView>());

    view->SetActive(false);
    EXPECT_TRUE(AppFacade::Instance()->HasMediator(LoginViewMediator::NAME));  // IsDestroyOnDisable unset
    view->SetActive(true);
    EXPECT_EQ(registering->mediator(), first);
    EXPECT_EQ(AppFacade::Instance()->RetrieveMediator(LoginViewMediator::NAME), first);

    engine::Object::DestroyImmediate(view);
    EXPECT_FALSE(AppFacade::Instance()->HasMediator(LoginViewMediator::NAME));
}

}  // namespace

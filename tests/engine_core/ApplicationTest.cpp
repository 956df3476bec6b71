// Application facts and the platform events the runner hands to behaviours.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class ApplicationEvents : public EngineTest {
protected:
    Journal journal;
};

TEST_F(ApplicationEvents, PauseAndFocusReachEnabledBehavioursOnActiveObjects) {
    // The recorder writes one line per event, made of its object's name and the event, such as
    // "app.Pause".
    GameObject::Create("app")->AddComponent<Recorder>(&journal);
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->AddComponent<Recorder>(&journal);
    sleeping->SetActive(false);
    // Creating and deactivating the objects may leave lines of their own, so the journal starts
    // empty for the events under test.
    journal.clear();

    Application::NotifyPause(true);
    Application::NotifyPause(true);  // no change, no second event
    Application::NotifyFocus(false);
    Application::NotifyPause(false);
    // Three lines for four calls, since the repeated pause changes nothing. The sleeping object
    // has a recorder too, and no line of it may appear.
    EXPECT_THAT(journal, ElementsAre("app.Pause", "app.Blur", "app.Resume"));
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_FALSE(Application::IsFocused());
}

// Asks to quit from its Update.
class Quitter : public Behaviour {
protected:
    // Asks again in each frame it is updated, which lets the test below check that a repeated
    // request sends no second event.
    void Update() override { Application::Quit(); }
};

TEST_F(ApplicationEvents, QuitSendsOnApplicationQuitOnceAtTheEndOfTheFrame) {
    GameObject::Create("app")->AddComponent<Quitter>();
    GameObject::Create("saver")->AddComponent<Recorder>(&journal);
    journal.clear();
    Frames(1);
    // The request is made during Update, yet LateUpdate still runs before the quit event: the
    // frame is finished first.
    EXPECT_THAT(journal, ElementsAre("saver.Start", "saver.Update", "saver.LateUpdate", "saver.Quit"));
    EXPECT_TRUE(Application::IsQuitRequested());
    journal.clear();
    Frames(1);
    // The engine can still be stepped after a quit request; ending the loop is left to the caller.
    // The quitter asked again in this frame, but no second Quit line follows.
    EXPECT_THAT(journal, ElementsAre("saver.FixedUpdate", "saver.Update", "saver.LateUpdate"));
}

TEST(ApplicationFacts, IdentifyTheProductTheGameInstalled) {
    // The facts are static and shared by all tests in the process, so they are kept here and put
    // back at the end.
    const ProductFacts before{Application::ProductName(), Application::Identifier(), Application::Version(),
                              Application::VersionCode()};
    Application::SetProduct({"Volley Knight", "com.vostrand.volleyknight", "1.0.2", 10005});
    EXPECT_EQ(Application::ProductName(), "Volley Knight");
    EXPECT_EQ(Application::Identifier(), "com.vostrand.volleyknight");
    EXPECT_EQ(Application::Version(), "1.0.2");
    EXPECT_EQ(Application::VersionCode(), 10005);
    Application::SetProduct(before);
#ifdef NDEBUG
    EXPECT_FALSE(Application::IsDebugBuild());
#else
    EXPECT_TRUE(Application::IsDebugBuild());
#endif
}

TEST(ApplicationFacts, PersistentDataPathCanBeNamedAndIsCreated) {
    // The process id keeps test runs going on at the same time apart. The extra "nested" level
    // means that missing parent folders must be created as well.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vk-core-test-data-" + std::to_string(::getpid())) / "nested";
    // Removes leftovers of an earlier run, so that the folder found below was really created by
    // this test.
    std::filesystem::remove_all(folder.parent_path());
    Application::SetPersistentDataPath(folder.string());
    EXPECT_EQ(Application::PersistentDataPath(), folder.string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder.parent_path());
    Application::SetPersistentDataPath("");
}

TEST(ApplicationFacts, ScreenSizeIsSetByTheRunner) {
    // Counts on the size being 1080 by 1920 on entry, so a test that changes it has to restore it,
    // as this one does.
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    Screen::SetResolution(540, 960);
    EXPECT_EQ(Screen::Width(), 540);
    // One bad dimension is enough for a refusal, and the former width stays.
    Screen::SetResolution(0, 960);  // refused
    EXPECT_EQ(Screen::Width(), 540);
    Screen::SetResolution(1080, 1920);
    Screen::SetSleepTimeout(Screen::kNeverSleep);
    EXPECT_EQ(Screen::SleepTimeout(), -1);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
}

}  // namespace
}  // namespace engine::testing

// Scene loading: replacing the loaded scene, wake-up order, objects kept across loads and
// the asynchronous load that holds activation back at 0.9.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Looks for another object by name when it wakes.
class Seeker : public Behaviour {
public:
    // Takes the target by value and moves it into the member, so the string literals used by the
    // scene builders end up owned by the component.
    Seeker(Journal* journal, std::string target) : m_journal(journal), m_target(std::move(target)) {}

protected:
    // The journal line shows whether the target already existed at that moment; "nothing" would
    // mean this object woke before the other one was created.
    void Awake() override {
        m_journal->push_back(GetName() + ".Awake sees " +
                             (GameObject::Find(m_target) ? m_target : "nothing"));
    }
    void Start() override { m_journal->push_back(GetName() + ".Start"); }

private:
    // Not owned. It points at the fixture's journal, which has to outlive the objects that write
    // to it.
    Journal* m_journal;
    std::string m_target;
};

class SceneLoading : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The position in this list is the build index: Splash is 0, Login 1, Game 2. Splash gets
        // no builder here, and the refusal test relies on that.
        SceneManager::SetBuildList({"Splash", "Login", "Game"});
        SceneManager::RegisterScene("Login", [this](Scene&) {
            // Each object seeks the other, and LoginView is made before SoundManager exists. If
            // Awake ran inside AddComponent, this first one would see nothing.
            GameObject::Create("LoginView")->AddComponent<Seeker>(&journal, "SoundManager");
            GameObject::Create("SoundManager")->AddComponent<Seeker>(&journal, "LoginView");
        });
        SceneManager::RegisterScene(
            "Game", [this](Scene&) { GameObject::Create("GameApp")->AddComponent<LifeRecorder>(&journal); });
    }
    Journal journal;
};

// A load asked for outside a frame takes effect at once, so the active scene is checked before any
// frame has run. The frame is then needed for the Start calls. Both Awake entries come first, then
// both Start entries, each pair in creation order.
TEST_F(SceneLoading, EveryAwakeOfTheSceneRunsAfterItIsBuiltAndBeforeAnyStart) {
    SceneManager::LoadScene("Login");
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Login");
    EXPECT_EQ(SceneManager::GetActiveScene().GetBuildIndex(), 1);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("LoginView.Awake sees SoundManager", "SoundManager.Awake sees LoginView",
                                     "LoginView.Start", "SoundManager.Start"));
}

// Asks for a scene load from its Update, once.
class SceneSwitcher : public Behaviour {
public:
    explicit SceneSwitcher(Journal* journal) : m_journal(journal) {}

protected:
    void Update() override {
        // Update runs each frame, so without this guard a switcher that lived on would ask for the
        // load again.
        if (m_asked) return;
        m_asked = true;
        SceneManager::LoadScene("Game");
        // Reads the active scene straight after the request. Getting the old name here shows that
        // a load asked for in Update is put off rather than done inside the call.
        m_journal->push_back("asked in " + SceneManager::GetActiveScene().GetName());
    }
    void OnDestroy() override { m_journal->push_back("switcher.OnDestroy"); }

private:
    Journal* m_journal;
    bool m_asked = false;
};

TEST_F(SceneLoading, LoadAskedDuringAFrameReplacesTheSceneAtItsEndAndKeepsMarkedObjects) {
    // Loads by build index; 1 is Login.
    SceneManager::LoadScene(1);
    GameObject::Find("LoginView")->AddComponent<SceneSwitcher>(&journal);
    GameObject* kept = GameObject::Create("updater");
    // The mark is set before the child is attached, so the later checks also cover a child that
    // joins an already kept parent.
    Object::DontDestroyOnLoad(kept);
    GameObject* keptChild = GameObject::Create("child");
    keptChild->GetTransform()->SetParent(kept->GetTransform());
    // A handle can be asked whether its object still exists, while the raw pointer could not be
    // used once the scene is gone.
    const Handle<GameObject> view(GameObject::Find("LoginView"));
    // Drops the Awake entries of the Login load, so the list below holds just what this one frame
    // causes.
    journal.clear();

    Frames(1);
    // The order is the point: the frame finishes in Login, the old scene's objects are destroyed,
    // and then the new scene's objects wake. GameApp wakes within this same frame, after its
    // updates.
    EXPECT_THAT(journal, ElementsAre("LoginView.Start", "SoundManager.Start", "asked in Login",
                                     "switcher.OnDestroy", "GameApp.Awake", "GameApp.OnEnable"));
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
    EXPECT_FALSE(view.IsValid());
    EXPECT_EQ(GameObject::Find("SoundManager"), nullptr);
    // An ASSERT, because the lines below dereference the kept pointer.
    ASSERT_TRUE(Handle<GameObject>(kept).IsValid());
    EXPECT_EQ(kept->GetScene()->GetName(), "DontDestroyOnLoad");
    EXPECT_EQ(keptChild->GetScene(), kept->GetScene());
    EXPECT_EQ(GameObject::Find("updater/child"), keptChild);
}

// The child sits under LoginView when it is marked. The call logs a warning and has no other
// effect, so the child goes away with its parent when Game replaces Login.
TEST_F(SceneLoading, OnlyRootsCanBeKeptAcrossLoads) {
    SceneManager::LoadScene("Login");
    GameObject* child = GameObject::Create("child");
    child->GetTransform()->SetParent(GameObject::Find("LoginView")->GetTransform());
    LogCapture capture;
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "only works for root objects"));
    const Handle<GameObject> handle(child);
    SceneManager::LoadScene("Game");
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(SceneLoading, AsyncLoadStallsAtNineTenthsUntilActivationIsAllowed) {
    SceneManager::LoadScene("Login");
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync("Game");
    // Has to be set before the first frame. With activation allowed, the load would complete at
    // that frame's end, as the next test shows.
    load->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    // Ten more frames change nothing, so 0.9 is a real hold and not a slow step towards 1.
    Frames(10);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Login");

    load->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FALSE(load->HasFailed());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
}

TEST_F(SceneLoading, AsyncLoadWithActivationAllowedCompletesAtTheNextFrameEnd) {
    // Index 2 is Game.
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(2);
    EXPECT_FALSE(load->IsDone());
    Frames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Game");
}

// Three refusals give three errors: a name not in the list, an index past the three entries, and a
// listed scene without a source. Login stays active throughout.
TEST_F(SceneLoading, UnknownScenesAreRefusedWithALogLine) {
    SceneManager::LoadScene("Login");
    LogCapture capture;
    SceneManager::LoadScene("Nowhere");
    SceneManager::LoadScene(7);
    std::shared_ptr<AsyncOperation> load =
        SceneManager::LoadSceneAsync("Splash");  // listed, but nothing builds it
    Frames(1);
    // A refused asynchronous load still returns an operation, and it ends as done and failed with
    // progress 0. IsDone alone therefore does not mean the scene was loaded.
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(load->HasFailed());
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Login");
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
}

// A source whose preparation fails, like a broken scene document.
class BrokenSource final : public SceneSource {
public:
    bool Prepare() override { return false; }
    // Would succeed if called, so a refused load can be put down to Prepare alone.
    bool Populate(Scene&) override { return true; }
};

TEST_F(SceneLoading, SourcesComeFromTheResolverWhenNoneIsRegistered) {
    // Neither "Document" nor "Broken" is in the build list, so a resolver can supply scenes by
    // name alone. It returns null for names it does not know.
    SceneManager::SetSourceResolver([this](std::string_view name) -> std::shared_ptr<SceneSource> {
        if (name == "Broken") return std::make_shared<BrokenSource>();
        if (name != "Document") return nullptr;
        return std::make_shared<BuilderSceneSource>(
            [this](Scene&) { GameObject::Create("FromDocument")->AddComponent<LifeRecorder>(&journal); });
    });
    SceneManager::LoadScene("Document");
    EXPECT_NE(GameObject::Find("FromDocument"), nullptr);
    LogCapture capture;
    SceneManager::LoadScene("Broken");
    // A source that fails to prepare leaves the current scene in place.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Document");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "failed to prepare"));
    // The resolver captures this fixture, so it is removed before the fixture goes away.
    SceneManager::SetSourceResolver(nullptr);
}

}  // namespace
}  // namespace engine::testing

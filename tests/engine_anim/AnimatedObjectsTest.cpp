// Animators and clip players on objects, stepped by the engine's frames: controllers and
// clips loaded from content, events calling methods by name, state changes the frame
// they are asked for, clocks, re-enabling, clip tracks and templates.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// A screen that wants to hear from its animations.
class ScreenWithAnimations : public Behaviour {
public:
    // The frame number goes into each entry, so a test can check both how often a method ran and
    // in which frame: a call in frame 32 reads "OnDoorOpen@32".
    void OnSkillActionEnd() { calls.push_back("OnSkillActionEnd@" + std::to_string(Time::FrameCount())); }
    void OnDoorOpen() { calls.push_back("OnDoorOpen@" + std::to_string(Time::FrameCount())); }
    std::vector<std::string> calls;
};
ENGINE_COMPONENT(ScreenWithAnimations, Behaviour);
// Clip events find their receiver by the text in the clip's JSON, so a method has to be listed
// here under the same spelling as its "function" entry.
ENGINE_METHODS(ScreenWithAnimations, OnSkillActionEnd, OnDoorOpen);

// Sets the animator's parameter in its Update, as game code does.
class StateSetter : public Behaviour {
public:
    // A negative value leaves the parameter alone; from 0 up it is written again in every Update
    // until a test changes it back.
    int stateToSet = -1;
    // One entry per Update, read after the parameter is written. It still shows the state from
    // before that frame's animation step, because setting a parameter does not change the state by
    // itself.
    std::vector<std::string> seen;

protected:
    void Update() override {
        auto* animator = GetComponent<Animator>();
        if (stateToSet >= 0) animator->SetInteger("state", stateToSet);
        seen.emplace_back(animator->GetCurrentStateInfo().name);
    }
};

// A monster whose death clip ends by removing it at once.
class DyingMonster : public Behaviour {
public:
    // Static so that the count can be read after the monster is gone; a test sets it back to 0
    // before each run.
    static inline int afterDeathCalls = 0;
    // The object and this component are destroyed inside the call, while the player is still
    // working through its events. Nothing of the monster may be touched afterwards.
    void OnDeathEnd() { Object::DestroyImmediate(GetGameObject()); }
    void OnAfterDeath() { ++afterDeathCalls; }
};
ENGINE_COMPONENT(DyingMonster, Behaviour);
ENGINE_METHODS(DyingMonster, OnDeathEnd, OnAfterDeath);

namespace {

namespace fs = std::filesystem;

// The door turns 90 degrees in 0.5 s and both tangents are 180 degrees per second, the slope of
// the straight line, so the angle grows evenly. "closed" comes first and is the state the animator
// starts in. It names no clip and has just a length. The only way into "door" is the any-state
// transition, taken when "state" equals 1.
constexpr const char* kDoorController = R"({
  "parameters": [{"name": "state", "type": "int"}],
  "clips": [{"name": "door", "length": 0.5, "events": [{"time": 0.5, "function": "OnDoorOpen"}],
             "tracks": [{"property": "localEulerAngles.y", "curve": {"keys": [[0, 0, 180, 180], [0.5, 90, 180, 180]]}},
                        {"path": "Leaf", "property": "localScale.x", "curve": {"keys": [[0, 1], [0.5, 2]]}}]}],
  "states": [{"name": "closed", "length": 1, "loop": true}, {"name": "door", "clip": "door"}],
  "transitions": [{"from": "any", "to": "door", "conditions": [{"parameter": "state", "mode": "equals", "threshold": 1}]}]
})";

// At 60 frames a second the 0.25 s are 15 frames, during which the object rises from y = -100 to
// 0; the event sits on the very last moment of the clip.
constexpr const char* kOpeningClip = R"({"name": "Info_Show", "length": 0.25,
  "events": [{"time": 0.25, "function": "OnSkillActionEnd"}],
  "tracks": [{"property": "localPosition.y", "curve": {"keys": [[0, -100], [0.25, 0]]}}]})";

// Both events at the clip's end: the first one destroys the monster.
constexpr const char* kDeathClip = R"({"name": "Monster_Die", "length": 0.25,
  "events": [{"time": 0.25, "function": "OnDeathEnd"}, {"time": 0.25, "function": "OnAfterDeath"}]})";

// The same two events inside a controller, so the animator meets the same case as the clip player.
// The single state is also the starting one, so the death plays without any parameter.
constexpr const char* kDeathController = R"({
  "clips": [{"name": "die", "length": 0.25,
             "events": [{"time": 0.25, "function": "OnDeathEnd"}, {"time": 0.25, "function": "OnAfterDeath"}]}],
  "states": [{"name": "die", "clip": "die"}]
})";

// Gives each test its own content directory and a freshly reset engine. The files are written
// before the roots point at them, and a test can add more with Write while it runs.
class AnimatedObjects : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterType<ScreenWithAnimations>();  // its methods are called by name
        RegisterAnimTypes();                   // templates name the animators
        // The process id and the test's name keep runs going on at the same time out of each
        // other's files.
        m_root =
            fs::temp_directory_path() / ("vk-anim-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that broke off may have left under the same name.
        fs::remove_all(m_root);
        Write("Controller/Door.json", kDoorController);
        Write("Animation/Info_Show.json", kOpeningClip);
        Write("Animation/Info_Hide.json", R"({"name": "Info_Hide", "length": 0.5, "loop": true})");
        Write("Animation/Monster_Die.json", kDeathClip);
        Write("Controller/MonsterDie.json", kDeathController);
        ContentPaths::SetRoots({m_root});
        // Tests reuse the same content paths under different roots, so a controller or clip kept
        // from an earlier test could otherwise be served in place of this test's file.
        AnimatorController::ClearCache();
        AnimationClip::ClearCache();
        Engine::Get().Reset();
    }
    void TearDown() override {
        // Templates and live objects go first, while the roots and the cached controllers and
        // clips are still there; the files are deleted last.
        Resources::UnloadAll();
        Engine::Get().Reset();
        ContentPaths::ResetRoots();
        AnimatorController::ClearCache();
        AnimationClip::ClearCache();
        fs::remove_all(m_root);
    }
    // Creates missing folders on the way. The stream is a temporary, closed at the end of the
    // statement, so the whole text is on disk before anything loads it.
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((m_root / relative).parent_path());
        std::ofstream(m_root / relative) << text;
    }
    // A tick advances the clock by 1/60 s, so 30 frames play 0.5 s.
    static void Frames(int count) { Engine::Get().Tick(count); }

    // The child has to be called "Leaf", since the clip's second track finds it by that path, and
    // the screen component is there to receive OnDoorOpen. The controller path is filled in after
    // the animator has been added, so the tests run one frame before they look at its state.
    GameObject* MakeDoor() {
        GameObject* door = GameObject::Create("DayAnimaionDoor1");
        GameObject::Create("Leaf")->GetTransform()->SetParent(door->GetTransform(), false);
        door->AddComponent<ScreenWithAnimations>();
        door->AddComponent<Animator>()->controller.path = "Controller/Door";
        return door;
    }

    fs::path m_root;
};

TEST_F(AnimatedObjects, AParameterSetInUpdateChangesTheStateThatFrameAndTheEndEventCallsTheMethodOnce) {
    GameObject* door = MakeDoor();
    auto* setter = door->AddComponent<StateSetter>();
    auto* animator = door->GetComponent<Animator>();
    Frames(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("closed"));
    setter->stateToSet = 1;
    Frames(1);  // frame 2: set in Update, taken by the animation step after it
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("door"));
    // The parameter itself stays at 1, so the any-state condition goes on holding. The clip still
    // reaches its end, which shows that the transition does not restart the state it is already
    // in.
    setter->stateToSet = -1;
    Frames(30);  // frames 3 to 32 play the 0.5 s clip
    // A reference, so the size check further down also sees calls made in the later frames.
    const auto& calls = door->GetComponent<ScreenWithAnimations>()->calls;
    EXPECT_EQ(calls, (std::vector<std::string>{"OnDoorOpen@32"}));
    Frames(30);
    EXPECT_EQ(calls.size(), 1u);
    // Entry 1 belongs to frame 2: the parameter was already 1, yet the state read in that Update
    // was still the old one. Frame 3 is the first Update to see "door".
    EXPECT_EQ(setter->seen[1], "closed");
    EXPECT_EQ(setter->seen[2], "door");
}

TEST_F(AnimatedObjects, AnEventHandlerDestroyingItsObjectAtOnceEndsTheEventsOfThatStep) {
    const auto withAnimator = [](GameObject& monster) {
        monster.AddComponent<Animator>()->controller.path = "Controller/MonsterDie";
    };
    const auto withClipPlayer = [](GameObject& monster) {
        monster.AddComponent<Animation>()->clips = {{"Animation/Monster_Die"}};
    };
    // Neither lambda captures anything, so both convert to plain function pointers and fit in one
    // table.
    const std::pair<const char*, void (*)(GameObject&)> players[] = {{"animator", withAnimator},
                                                                     {"clip player", withClipPlayer}};
    for (const auto& [name, addPlayer] : players) {
        SCOPED_TRACE(name);
        DyingMonster::afterDeathCalls = 0;
        GameObject* monster = GameObject::Create("Monster");
        // Set up while inactive, so the controller or clip list is filled in before the player is
        // first enabled; the clip player starts its first clip at that moment.
        monster->SetActive(false);
        monster->AddComponent<DyingMonster>();
        addPlayer(*monster);
        monster->SetActive(true);
        // The raw pointer dangles once the event has destroyed the monster; the handle can still
        // be asked whether the object exists.
        const Handle<GameObject> handle(monster);
        // More than the 15 frames of the 0.25 s clip, so both events have come due.
        Frames(20);
        EXPECT_FALSE(handle.IsValid());
        EXPECT_EQ(DyingMonster::afterDeathCalls, 0);
        // The destroyed player must also have left the system's list, or later steps would go on
        // visiting it.
        EXPECT_EQ(AnimationSystem::Get().Count(), 0);
    }
}

TEST_F(AnimatedObjects, ClipTracksMoveTheObjectAndItsChildren) {
    GameObject* door = MakeDoor();
    auto* animator = door->GetComponent<Animator>();
    Frames(1);
    // The start is given as a share of the clip: 0.5 of 0.5 s is 0.25 s, halfway, where the angle
    // is 45 and the leaf's scale 1.5. Advancing by 0 sets the pose without moving the time on.
    animator->Play("door", 0.5f);
    animator->Advance(0.0f);
    EXPECT_NEAR(door->GetTransform()->GetLocalEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(door->GetTransform()->Find("Leaf")->GetLocalScale().x, 1.5f, 1e-5f);
}

TEST_F(AnimatedObjects, ClosingTheDoorWithSpeedMinusOneRunsItBack) {
    GameObject* door = MakeDoor();
    auto* animator = door->GetComponent<Animator>();
    Frames(1);
    animator->SetSpeed(1.0f);
    animator->CrossFade("door", 0.0f);
    // Ten frames more than the clip needs; the door stays at 90 because the state does not loop.
    Frames(40);
    EXPECT_NEAR(door->GetTransform()->GetLocalEulerAngles().y, 90.0f, 1e-3f);
    animator->SetSpeed(-1.0f);
    animator->CrossFade("door", 0.0f);
    // Exactly the clip's 0.5 s. Running backwards stops at the start, so the time reads exactly 0
    // and never goes negative.
    Frames(30);
    EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_NEAR(door->GetTransform()->GetLocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(AnimatedObjects, ReEnablingStartsOverAndAScaledAnimatorStopsWithTheGame) {
    GameObject* door = MakeDoor();
    auto* animator = door->GetComponent<Animator>();
    Frames(1);
    animator->SetInteger("state", 1);
    // The first frame enters "door", the second moves it 1/60 s into the 0.5 s clip, so the time
    // compared below is about 0.033 and not 0.
    Frames(2);
    ASSERT_TRUE(animator->GetCurrentStateInfo().IsName("door"));
    const float before = animator->GetCurrentStateInfo().normalizedTime;
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, before);
    Time::SetTimeScale(1.0f);

    // No frame runs between here and the checks: switching the object off and on is enough to
    // bring back the first state and the parameter's default of 0.
    door->SetActive(false);
    door->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("closed"));
    EXPECT_EQ(animator->GetInteger("state"), 0);
}

TEST_F(AnimatedObjects, SwappingTheControllerAtRunTime) {
    GameObject* door = MakeDoor();
    auto* animator = door->GetComponent<Animator>();
    Frames(1);
    // Both states count, also "closed", which names no clip: such a state yields a clip with its
    // own name and length.
    ASSERT_EQ(animator->GetAnimationClips().size(), 2u);
    Write("Controller/Hero2.json",
          R"({"parameters": [{"name": "angle 0", "type": "int"}],
              "states": [{"name": "run", "length": 0.6, "loop": true}, {"name": "fankui_kanqiang", "length": 1.1}]})");
    const auto swapped = AnimatorController::Load("Controller/Hero2");
    ASSERT_NE(swapped, nullptr);
    // The path field follows the new controller, and its first state is entered at once, without a
    // frame in between.
    animator->SetController(swapped);
    EXPECT_EQ(animator->controller.path, "Controller/Hero2");
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("run"));
    EXPECT_TRUE(animator->HasParameter("angle 0"));
    EXPECT_FALSE(animator->HasParameter("state"));
    ASSERT_EQ(animator->GetAnimationClips().size(), 2u);
    EXPECT_EQ(animator->GetAnimationClips()[1].name, "fankui_kanqiang");
    EXPECT_FLOAT_EQ(animator->GetAnimationClips()[1].length, 1.1f);
    // 36 frames are 0.6 s, one full round of "run". The time reads 1 and not 0, so a looping
    // state's time is not wrapped back at the end of a round.
    Frames(36);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.0f, 1e-4f);
}

// The path is rewritten in place (a text of the same length keeps its buffer) and differs
// from the old one in its last letter only: the next use plays the new controller, and an
// id kept under the old one finds its parameter in the new one.
TEST_F(AnimatedObjects, AControllerPathChangedInItsLastLetterSwapsTheControllerAndItsKeptIds) {
    GameObject* door = MakeDoor();
    auto* animator = door->GetComponent<Animator>();
    Frames(1);
    AnimatorParameterId state{"state"};
    animator->SetInteger(state, 1);
    ASSERT_EQ(animator->GetInteger("state"), 1);
    // "speed" comes first here, so "state" moves from the first place to the second. An id still
    // using its old place would hit the float.
    Write(
        "Controller/Doo2.json",
        R"({"parameters": [{"name": "speed", "type": "float"}, {"name": "state", "type": "int", "default": 5}],
              "states": [{"name": "shut", "length": 1, "loop": true}]})");
    animator->controller.path.back() = '2';
    ASSERT_EQ(animator->controller.path, "Controller/Doo2");
    // This read is the first use since the path changed, and it already answers from the new
    // controller: 5 is the new default, while the 1 set earlier is gone.
    EXPECT_EQ(animator->GetInteger(state), 5);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("shut"));
    animator->SetInteger(state, 7);
    EXPECT_EQ(animator->GetInteger("state"), 7);
    EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
}

TEST_F(AnimatedObjects, AMissingControllerIsLoggedAndTheAnimatorStaysIdle) {
    // Has to exist before the frames that try to load the controller, or the warning would be
    // missed.
    LogCapture capture;
    GameObject* object = GameObject::Create("Monster");
    auto* animator = object->AddComponent<Animator>();
    animator->controller.path = "Controller/Nowhere";
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Controller/Nowhere"));
    EXPECT_EQ(animator->GetController(), nullptr);
    EXPECT_FALSE(animator->Play("buqiang_walk"));
    EXPECT_TRUE(animator->GetAnimationClips().empty());
}

TEST_F(AnimatedObjects, ClipPlayerRunsOnUnscaledTimeAndCallsTheScreenAtTheEnd) {
    Time::SetTimeScale(0.0f);  // the skill roll opens over a paused game
    GameObject* screen = GameObject::Create("ChooseSkillUIView");
    // Inactive until the clips and the clock are chosen, because activation starts the first clip
    // in the list.
    screen->SetActive(false);
    auto* receiver = screen->AddComponent<ScreenWithAnimations>();
    auto* animation = screen->AddComponent<Animation>();
    animation->clips = {{"Animation/Info_Show"}, {"Animation/Info_Hide"}};
    animation->updateMode = AnimationUpdateMode::UnscaledTime;
    screen->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Info_Show")) << "the first clip plays when the object is shown";
    // The clip's first pose is applied on activation, before any frame, so the screen is not seen
    // at its resting place first.
    EXPECT_NEAR(screen->GetTransform()->GetLocalPosition().y, -100.0f, 1e-4f);
    Frames(14);
    EXPECT_TRUE(animation->IsPlaying());
    Frames(1);  // 15 frames: 0.25 s
    EXPECT_FALSE(animation->IsPlaying());
    // The frame count and the unscaled clock both go on while the time scale is 0, so the call
    // comes in frame 15 as it would in a running game.
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnSkillActionEnd@15"}));
    EXPECT_NEAR(screen->GetTransform()->GetLocalPosition().y, 0.0f, 1e-4f);

    // Shown again, it plays again and calls again.
    screen->SetActive(false);
    screen->SetActive(true);
    Frames(20);
    EXPECT_EQ(receiver->calls.size(), 2u);
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatedObjects, ClipPlayerPlaysByNameLoopsAndReportsUnknownClips) {
    GameObject* title = GameObject::Create("titleparent");
    auto* animation = title->AddComponent<Animation>();
    // Without this the first clip would start by itself and the check after the first frame would
    // fail.
    animation->playAutomatically = false;
    animation->clips = {{"Animation/Info_Show"}, {"Animation/Info_Hide"}};
    Frames(1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->GetClipCount(), 2);
    // Clips are asked for by the name inside their file, not by their content path.
    ASSERT_TRUE(animation->Play("Info_Hide"));
    // 120 frames are 2 s, four rounds of the 0.5 s clip.
    Frames(120);
    EXPECT_TRUE(animation->IsPlaying("Info_Hide")) << "a looping clip plays on";
    EXPECT_FALSE(animation->IsPlaying("Info_Show"));
    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());

    LogCapture capture;
    EXPECT_FALSE(animation->Play("Info_Spin"));
    // The warning carries the missing clip's name and the object's, which is enough to find the
    // wrong call.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no clip 'Info_Spin'"));
    EXPECT_TRUE(capture.Contains("titleparent"));
}

TEST_F(AnimatedObjects, TemplatesSetTheControllerAndClonesShareIt) {
    Write("Prefabs/Player/JiuBaoNan.json", R"({
      "name": "JiuBaoNan",
      "components": [{"type": "ScreenWithAnimations"},
                     {"type": "Animator", "fields": {"controller": "Controller/Door"}},
                     {"type": "Animation", "fields": {"clips": ["Animation/Info_Show"], "playAutomatically": false,
                                                      "updateMode": "unscaledTime"}}],
      "children": [{"name": "Leaf"}]
    })");
    GameObject* prototype = Resources::LoadTemplate("Prefabs/Player/JiuBaoNan");
    ASSERT_NE(prototype, nullptr);
    GameObject* first = Object::Instantiate(prototype);
    GameObject* second = Object::Instantiate(prototype);
    auto* a = first->GetComponent<Animator>();
    auto* b = second->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->GetController(), nullptr);
    // The controller is shared data, the same pointer in both clones, while state and parameters
    // belong to each animator: setting "state" on the first leaves the second in "closed".
    EXPECT_EQ(a->GetController(), b->GetController());
    EXPECT_EQ(second->GetComponent<Animation>()->updateMode, AnimationUpdateMode::UnscaledTime);
    a->SetInteger("state", 1);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("door"));
    EXPECT_TRUE(b->GetCurrentStateInfo().IsName("closed"));
    // Two clones with an Animator and an Animation each; the prototype's own two are not counted.
    EXPECT_EQ(AnimationSystem::Get().Count(), 4);
}

}  // namespace
}  // namespace engine

// Component singletons: one object made on demand and kept across loads, a scene copy
// found instead, and a duplicate that removes itself at wake-up.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/SingletonMono.h"
#include "tests/framework/EngineFixture.h"

namespace fwtest {

// Exercises the singleton base through a Manager that counts its wake-ups. Manager::Instance()
// gives the recorded instance, else one found in the scene, else a new kept object. The tests
// bring about each case by the order in which objects are created, activated and destroyed.
// Destruction at wake-up takes effect only at the end of the frame, so a duplicate stays findable
// until then.
class Manager : public SingletonMono<Manager> {
public:
    int wakeCount = 0;

protected:
    // An override must call the base Awake, or the singleton's own wake-up handling would be
    // skipped for this class.
    void Awake() override {
        SingletonMono<Manager>::Awake();
        ++wakeCount;
    }
};

}  // namespace fwtest

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Object;
using fwtest::Manager;

using SingletonInstance = FrameworkEngineTest;

TEST_F(SingletonInstance, TwoRequestsWithNoneInTheSceneMakeOneKeptObject) {
    LogCapture capture;
    Manager* first = Manager::Instance();
    Manager* second = Manager::Instance();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Object::CountObjectsOfType<Manager>(true), 1);
    // The name of an object made on demand is built from the full type name, namespace included.
    EXPECT_EQ(first->GetName(), "(singleton) fwtest::Manager");
    EXPECT_EQ(first->GetGameObject()->GetScene()->GetBuildIndex(), -1);  // the kept set
    EXPECT_EQ(first->wakeCount, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Singleton] An instance of fwtest::Manager is needed"));
}

// Asks for the manager from its own wake-up, before the manager itself has woken.
class EarlyAsker : public engine::Behaviour {
public:
    Manager* found = nullptr;

protected:
    void Awake() override { found = Manager::Instance(); }
};

TEST_F(SingletonInstance, FindsTheOneInTheSceneThatHasNotWokenYet) {
    GameObject* root = GameObject::Create("Scene");
    // Under an inactive root the added components do not wake yet, so the whole tree can be built
    // first and woken in one go.
    root->SetActive(false);
    GameObject* asker = GameObject::Create("Asker");
    // Attached before GameRoot, so the asker wakes first and calls Instance() while the manager is
    // still asleep.
    asker->GetTransform()->SetParent(root->GetTransform());
    EarlyAsker* early = asker->AddComponent<EarlyAsker>();
    GameObject* placed = GameObject::Create("GameRoot");
    placed->GetTransform()->SetParent(root->GetTransform());
    Manager* manager = placed->AddComponent<Manager>();
    LogCapture capture;

    // Wakes the tree: the asker's request must find the sleeping manager by searching the scene
    // instead of creating a second one.
    root->SetActive(true);

    EXPECT_EQ(early->found, manager);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(Object::CountObjectsOfType<Manager>(true), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Singleton] Using instance already created: GameRoot"));
}

TEST_F(SingletonInstance, MoreThanOneInTheSceneIsLoggedAndTheFirstReturned) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Manager>();
    GameObject* b = GameObject::Create("B");
    Manager* duplicate1 = b->AddComponent<Manager>();  // both still alive until the frame's end
    GameObject::Create("C")->AddComponent<Manager>();
    // Removes the instance that woke first at once, while the duplicates on B and C are still
    // waiting for the frame's end. The next request therefore has to search and meets two
    // candidates.
    Object::DestroyImmediate(a);
    LogCapture capture;

    EXPECT_EQ(Manager::Instance(), duplicate1);
    EXPECT_TRUE(
        capture.Contains(LogLevel::Error,
                         "[Singleton] Something went really wrong  - there should never be more than 1 "
                         "singleton! Reopening the scene might fix it."));
}

TEST_F(SingletonInstance, SecondCopyDestroysItsOwnObjectAtWakeUp) {
    Manager* first = Manager::Instance();
    GameObject* intruder = GameObject::Create("Intruder");
    // Adding the component to an active object wakes it immediately, and it finds the place
    // already taken.
    intruder->AddComponent<Manager>();
    engine::Handle<GameObject> intruderHandle(intruder);
    // The destruction asked for at wake-up is carried out when this frame ends; before that the
    // handle would still be valid.
    Frames(1);

    EXPECT_FALSE(intruderHandle.IsValid());
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonInstance, DestroyedInstanceIsReplacedOnTheNextRequest) {
    Manager* first = Manager::Instance();
    Object::DestroyImmediate(first->GetGameObject());

    // The first pointer is dangling here, and a new object could even get the same address, so the
    // count is checked rather than the pointers being compared.
    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Object::CountObjectsOfType<Manager>(true), 1);
}

}  // namespace

// Listeners bound to engine objects outlive nothing: a behaviour's listener left on the
// bus or the updater after its object was destroyed, or after Engine::Reset() dropped the
// world without callbacks, is skipped and removed, never called. Plain targets are not
// followed and keep being called until their owner removes them.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/EventManager.h"
#include "framework/Updater.h"

namespace {

using engine::GameObject;

int g_heard = 0;

// Subscribes while enabled, like the game's behaviours; a world reset skips its OnDisable.
class Subscriber : public engine::Behaviour {
public:
    void OnEvent(const std::any&) { ++g_heard; }
    void OnFrame(float) { ++g_heard; }

protected:
    void OnEnable() override { EventManager::Instance().AddListener("heard", {this, &Subscriber::OnEvent}); }
    void OnDisable() override {
        EventManager::Instance().RemoveListener("heard", {this, &Subscriber::OnEvent});
    }
};

struct PlainTarget {
    int heard = 0;
    void OnEvent(const std::any&) { ++heard; }
};

class ListenerLifetime : public FrameworkEngineTest {
protected:
    void SetUp() override {
        FrameworkEngineTest::SetUp();
        g_heard = 0;
    }
};

TEST_F(ListenerLifetime, ABehavioursListenerAfterAWorldResetIsNeverCalled) {
    GameObject::Create("Subscriber")->AddComponent<Subscriber>();
    EventManager::Instance().InvokeEvent("heard");
    ASSERT_EQ(g_heard, 1);

    engine::Engine::Get().Reset();  // drops the behaviour without OnDisable
    EventManager::Instance().InvokeEvent("heard");

    EXPECT_EQ(g_heard, 1);
    EXPECT_EQ(EventManager::Instance().ListenerCount("heard"), 0);
}

// Ways a listener's engine object goes while its listener stays on a bus that lives on.
struct Ending {
    const char* name;
    std::function<void(GameObject*)> end;
};

class ListenerOfAnEndedObject : public ListenerLifetime, public ::testing::WithParamInterface<Ending> {};

TEST_P(ListenerOfAnEndedObject, IsSkippedAndRemovedAtTheNextRaise) {
    EventManager bus;
    PlainTarget plain;
    GameObject* object = GameObject::Create("Target");
    auto* subscriber = object->AddComponent<Subscriber>();
    bus.AddListener("heard", {subscriber, &Subscriber::OnEvent});
    bus.AddListener("heard", {&plain, &PlainTarget::OnEvent});

    GetParam().end(object);
    bus.InvokeEvent("heard");
    bus.InvokeEvent("heard");

    EXPECT_EQ(g_heard, 0);
    EXPECT_EQ(plain.heard, 2);
    EXPECT_EQ(bus.ListenerCount("heard"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ListenerOfAnEndedObject,
    ::testing::Values(Ending{"DestroyImmediate",
                             [](GameObject* object) { engine::Object::DestroyImmediate(object); }},
                      Ending{"DestroyAtFrameEnd",
                             [](GameObject* object) {
                                 engine::Object::Destroy(object);
                                 engine::Engine::Get().Tick();
                             }},
                      Ending{"WorldReset", [](GameObject*) { engine::Engine::Get().Reset(); }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(ListenerLifetime, AnUpdaterCallbackOfADestroyedObjectIsSkippedAndRemoved) {
    GameObject* object = GameObject::Create("Target");
    auto* subscriber = object->AddComponent<Subscriber>();
    Updater::AddUpdate("test", {subscriber, &Subscriber::OnFrame}, true);
    Frames(1);
    ASSERT_EQ(g_heard, 1);

    engine::Object::DestroyImmediate(object);
    Frames(2);

    EXPECT_EQ(g_heard, 1);
}

TEST_F(ListenerLifetime, AListenerOfANewObjectAtTheSameAddressIsNotTheOldOne) {
    EventManager bus;
    GameObject* first = GameObject::Create("First");
    const EventManager::EVENT old{first->AddComponent<Subscriber>(), &Subscriber::OnEvent};
    engine::Object::DestroyImmediate(first);
    GameObject* second = GameObject::Create("Second");
    const EventManager::EVENT fresh{second->AddComponent<Subscriber>(), &Subscriber::OnEvent};

    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(old.IsTargetGone());
    EXPECT_FALSE(fresh.IsTargetGone());
}

}  // namespace

// A listener's failure travels up to the raiser and stops at the engine's callback
// boundary: logged with the raising object's name, and the game goes on.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/EventManager.h"
#include "tests/framework/EngineFixture.h"

namespace {

struct FailingListener {
    int calls = 0;
    void OnEvent(const std::any&) {
        ++calls;
        throw std::runtime_error("hud refresh failed");
    }
};

struct CountingListener {
    int calls = 0;
    void OnEvent(const std::any&) { ++calls; }
};

// Raises the event every frame, as a game controller raises its state changes.
class Raiser : public engine::Behaviour {
public:
    EventManager* bus = nullptr;
    int frames = 0;

protected:
    void Update() override {
        ++frames;
        bus->InvokeEvent("OnChangeGold", 2);
    }
};

using EventBoundary = FrameworkEngineTest;

TEST_F(EventBoundary, FailingListenerIsLoggedAtTheHookAndFramesGoOn) {
    EventManager bus;
    FailingListener failing;
    CountingListener later;
    bus.AddListener("OnChangeGold", EventManager::EVENT(&failing, &FailingListener::OnEvent));
    bus.AddListener("OnChangeGold", EventManager::EVENT(&later, &CountingListener::OnEvent));
    Raiser* raiser = engine::GameObject::Create("GameCtrl")->AddComponent<Raiser>();
    raiser->bus = &bus;
    engine::LogCapture capture;

    Frames(3);

    EXPECT_EQ(raiser->frames, 3);
    EXPECT_EQ(failing.calls, 3);
    EXPECT_EQ(later.calls, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 3);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "'GameCtrl'"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "hud refresh failed"));
}

}  // namespace

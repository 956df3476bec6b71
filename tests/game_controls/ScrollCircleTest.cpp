// The round stick, made in code with a 400-wide panel and a 100-wide knob and driven
// through its pointer handlers: the reported length, direction and angle, the snapping
// onto the axes, the pointer that owns a gesture, and the double-tap detector on real
// time while the game is paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/GameInstall.h"
#include "game/ScrollCircle.h"

using namespace engine;

namespace {

// Keeps the names of all events but just the newest record, so a test checks `last` right after
// the call that should have produced it.
class Heard {
public:
    std::vector<std::string> events;
    JoyData last;
    void Start(JoyData data) { Keep("start", std::move(data)); }
    void Touching(JoyData data) { Keep("touching", std::move(data)); }
    void End(JoyData data) { Keep("end", std::move(data)); }

private:
    void Keep(const char* what, JoyData data) {
        events.emplace_back(what);
        last = std::move(data);
    }
};

// The stick's handlers are called directly, so a gesture needs no frames; ticks are used here
// solely to let time pass.
class RoundStick : public ::testing::Test {
protected:
    // The view's centre in screen pixels: design point (0, 0).
    static constexpr Vector2 kCentre{540.0f, 960.0f};

    void SetUp() override {
        Engine::Get().Reset();
        // Each tick advances the clock by 0.1 s, which makes the tap intervals exact. It is set
        // after the reset, so that the reset cannot undo it.
        Engine::Get().SetClock(std::make_unique<SteppedClock>(0.1));
        Screen::SetResolution(1080, 1920);
        InstallGameLayer();
        GameObject* object = GameObject::Create<RectTransform>("JoyRound");
        // Kept inactive until the panel, knob and component are in place, so that the stick wakes
        // with its parts present and can take its radii from them.
        object->SetActive(false);
        GameObject* holder = GameObject::Create<RectTransform>("panel");
        holder->GetTransform()->SetParent(object->GetTransform(), false);
        GameObject* panel = Part("bg", holder, {400, 400});
        GameObject* bgParent = Part("bgParent", panel, {400, 400});
        Part("bg", Part("bg", bgParent, {400, 400}), {400, 400});
        Part("direction", bgParent, {50, 50});
        Part("touch", panel, {100, 100});
        stick = object->AddComponent<ScrollCircle>();
        object->SetActive(true);
        ScrollCircle::On_JoyTouchStart.Get().Add(ScrollCircle::JoyTouchStart::Bind<&Heard::Start>(&heard));
        ScrollCircle::On_JoyTouching.Get().Add(ScrollCircle::JoyTouching::Bind<&Heard::Touching>(&heard));
        ScrollCircle::On_JoyTouchEnd.Get().Add(ScrollCircle::JoyTouchEnd::Bind<&Heard::End>(&heard));
    }
    void TearDown() override { Engine::Get().Reset(); }

    // The cast holds because every part is created with a RectTransform as its transform.
    static GameObject* Part(const char* name, GameObject* parent, Vector2 size) {
        GameObject* part = GameObject::Create<RectTransform>(name);
        part->GetTransform()->SetParent(parent->GetTransform(), false);
        dynamic_cast<RectTransform*>(part->GetTransform())->SetSizeDelta(size);
        return part;
    }
    // Each helper makes new event data with a pointer id and a position; the id decides whether
    // the stick listens.
    void Down(Vector2 at, int pointer = 0) {
        PointerEventData data;
        data.pointerId = pointer;
        data.position = at;
        stick->OnPointerDown(data);
    }
    void Drag(Vector2 at, int pointer = 0) {
        PointerEventData data;
        data.pointerId = pointer;
        data.position = at;
        stick->OnDrag(data);
    }
    void Up(Vector2 at, int pointer = 0) {
        PointerEventData data;
        data.pointerId = pointer;
        data.position = at;
        stick->OnPointerUp(data);
    }
    [[nodiscard]] Vector3 Knob() const { return stick->touch->GetLocalPosition(); }

    ScrollCircle* stick = nullptr;
    Heard heard;
};

TEST_F(RoundStick, WakesWithItsRadiiAndTheMoveStickName) {
    // Half the panel's width: 400 / 2 = 200. The small radius leaves room for half the knob: 200 -
    // 100 / 2 = 150.
    EXPECT_FLOAT_EQ(stick->mRadius, 200.0f);
    EXPECT_FLOAT_EQ(stick->mRadiusSmall, 150.0f);
    EXPECT_FLOAT_EQ(stick->ClickDelayTime, 0.3f);
    EXPECT_EQ(stick->m_Data.name, "MoveJoy");
    EXPECT_EQ(stick->m_Data.action, "Run");
}

TEST_F(RoundStick, ReportsTheClampedOffsetItsDirectionAndAngle) {
    Down(kCentre);
    EXPECT_TRUE(stick->touchdown);
    EXPECT_EQ(heard.events, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(heard.last.length, 0.0f);

    Drag(kCentre + Vector2(100, 0));
    EXPECT_FLOAT_EQ(heard.last.length, 100.0f);
    EXPECT_NEAR(heard.last.direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(heard.last.angle, 90.0f, 1e-3f);
    // The knob goes out to the small radius whatever the finger's distance: here the finger is 100
    // away and the knob 150.
    EXPECT_NEAR(Knob().x, 150.0f, 1e-3f);

    Drag(kCentre + Vector2(300, 400));  // beyond the rim: clamped
    // The offset (300, 400) is 500 long and is cut to 200, but its direction is kept: 300 / 500 =
    // 0.6 and 400 / 500 = 0.8. The knob follows at 0.6 * 150 = 90 and 0.8 * 150 = 120.
    EXPECT_FLOAT_EQ(heard.last.length, 200.0f);
    EXPECT_NEAR(heard.last.direction.x, 0.6f, 1e-5f);
    EXPECT_NEAR(heard.last.direction.z, 0.8f * 1.23f, 1e-5f);  // the ground's depth per screen unit
    EXPECT_NEAR(Knob().x, 90.0f, 1e-3f);
    EXPECT_NEAR(Knob().y, 120.0f, 1e-3f);

    Up(kCentre + Vector2(300, 400));
    EXPECT_EQ(heard.events, (std::vector<std::string>{"start", "touching", "touching", "end"}));
    EXPECT_FALSE(stick->touchdown);
    EXPECT_EQ(Knob(), Vector3::Zero());
}

TEST_F(RoundStick, ASnappedDirectionIsTheUnitAxis) {
    stick->StableAngle = 10.0f;
    Down(kCentre);
    Drag(kCentre + Vector2(8.0f, 100.0f));  // about 4.6 degrees right of up
    // A snapped direction is written as the bare axis: z is 1, without the 1.23 depth factor that
    // a free direction gets.
    EXPECT_EQ(heard.last.direction, Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(heard.last.angle, 0.0f);
    EXPECT_NEAR(Knob().y, 150.0f, 1e-3f);
    EXPECT_NEAR(Knob().x, 0.0f, 1e-3f);
    // About 2.9 degrees below the left axis, so within the 10 degrees; the angle becomes exactly
    // 270.
    Drag(kCentre + Vector2(-100.0f, -5.0f));  // near the left axis
    EXPECT_EQ(heard.last.direction, Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(heard.last.angle, 270.0f);

    stick->StableAngle = 0.0f;  // only exact axes snap
    Drag(kCentre + Vector2(8.0f, 100.0f));
    // The same 4.6 degrees that snapped before now leave a sideways part in the direction.
    EXPECT_GT(heard.last.direction.x, 0.0f);
    Drag(kCentre + Vector2(0.0f, 100.0f));
    EXPECT_EQ(heard.last.direction, Vector3(0.0f, 0.0f, 1.0f));
}

// The first pointer down owns the gesture until it lifts. Presses, drags and lifts of another
// pointer raise nothing and change neither the owner nor the touch state.
TEST_F(RoundStick, ASecondFingerDoesNotTakeTheGesture) {
    Down(kCentre, 0);
    Down(kCentre + Vector2(300, 300), 1);
    Drag(kCentre + Vector2(300, 0), 1);
    Up(kCentre + Vector2(300, 0), 1);
    EXPECT_EQ(heard.events, std::vector<std::string>{"start"});
    EXPECT_EQ(stick->mTouchID, 0);
    EXPECT_TRUE(stick->touchdown);

    Drag(kCentre + Vector2(0, 50), 0);
    Up(kCentre + Vector2(0, 50), 0);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"start", "touching", "end"}));
    // -1 means that no pointer owns the stick.
    EXPECT_EQ(stick->mTouchID, -1);
    Down(kCentre, 1);  // free again after the lift
    EXPECT_EQ(stick->mTouchID, 1);
}

TEST_F(RoundStick, DoubleTapsAreTimedOnRealTimeEvenWhilePaused) {
    int doubles = 0;
    // The callback refers to a local counter, so it may be called just while this test body runs.
    ScrollCircle::OnDoubleClick = [&doubles] { ++doubles; };
    // Stops game time but not the clock, so a detector on game time would see every pair of taps
    // as simultaneous.
    Time::SetTimeScale(0.0f);
    auto tap = [this] {
        Down(kCentre);
        Up(kCentre);
    };

    tap();
    Engine::Get().Tick(1);  // 0.1 s later
    tap();
    EXPECT_EQ(doubles, 1);
    // In the other tests a press raises "start" at once; with a double-click callback set, these
    // quick taps raise none.
    EXPECT_EQ(std::count(heard.events.begin(), heard.events.end(), "start"), 0);  // taps start no gesture

    // Comes at the same moment as the second tap. If a completed pair did not clear the stored
    // time, this tap would already count as another double.
    tap();  // a third tap starts a new pair
    Engine::Get().Tick(1);
    tap();
    EXPECT_EQ(doubles, 2);

    // A second apart is two single taps, though no game time passed in between.
    tap();
    // Ten ticks make 1 s, beyond the 0.3 s of ClickDelayTime.
    Engine::Get().Tick(10);
    tap();
    EXPECT_EQ(doubles, 2);
}

TEST_F(RoundStick, ADragNeverCountsAsTheFirstTap) {
    int doubles = 0;
    Down(kCentre);
    Drag(kCentre + Vector2(50, 0));
    Up(kCentre + Vector2(50, 0));
    // -1 stands for no tap waiting for a partner.
    EXPECT_FLOAT_EQ(stick->fClickTime, -1.0f);
    ScrollCircle::OnDoubleClick = [&doubles] { ++doubles; };
    // No time has passed since the drag was lifted, so this tap would make a double at once if the
    // drag had been stored as a first tap.
    Down(kCentre);
    Up(kCentre);
    EXPECT_EQ(doubles, 0);
}

}  // namespace

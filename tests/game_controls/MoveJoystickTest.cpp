// The move stick of the game scene, built from its template under a design-sized canvas
// and driven through the input feed as a finger would: taps, drags inside and beyond the
// radius, the dead zones and hiding, as the hero hears them.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameInstall.h"
#include "game/JoyStick_Dir_Move_Remote.h"

using namespace engine;

namespace {

using Stick = JoyStick_Dir_Move_Remote;

// One event as it was heard: which handler ran and the record it was given. The record is held by
// value, so a test can look back at an earlier event after later ones have arrived.
struct Heard {
    std::string event;
    JoyData data;
};

// Hears the three events in order.
class Listener {
public:
    // Grows with each event across the whole test; tests that look at one gesture clear it first.
    std::vector<Heard> heard;

    void OnStart(JoyData data) { heard.push_back({"start", std::move(data)}); }
    void OnTouching(JoyData data) { heard.push_back({"touching", std::move(data)}); }
    void OnEnd(JoyData data) { heard.push_back({"end", std::move(data)}); }

    // Binds this object into the events that the stick type shares, so the listener has to stay
    // alive as long as those events can be raised. Subscribing twice without a reset between would
    // be a second registration of the same handlers.
    void Subscribe() {
        Stick::On_JoyTouchStart.Get().Add(ScrollCircle::JoyTouchStart::Bind<&Listener::OnStart>(this));
        Stick::On_JoyTouching.Get().Add(ScrollCircle::JoyTouching::Bind<&Listener::OnTouching>(this));
        Stick::On_JoyTouchEnd.Get().Add(ScrollCircle::JoyTouchEnd::Bind<&Listener::OnEnd>(this));
    }
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.event);
        return names;
    }
    // Searches from the back, because a finished gesture has an "end" after its last "touching".
    // The reference points into `heard`, and another event may make the vector move its elements,
    // so read the record before lifting or dragging again.
    [[nodiscard]] const JoyData& LastTouching() const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->event == "touching") return it->data;
        // Returned when nothing matched. It is static because the caller gets a reference that
        // must outlive the call; the test fails but goes on with an empty record.
        static const JoyData none;
        ADD_FAILURE() << "no touching event";
        return none;
    }
};

// Gestures here pass through the input feed and a frame, not straight into the stick's handlers,
// so what a test checks after a helper is the state at the end of that frame.
class MoveJoystick : public ::testing::Test {
protected:
    // The parked stick's base on screen: the canvas centre (540, 960) less 550.
    static constexpr Vector2 kParked{540.0f, 410.0f};
    // One finger serves every gesture in this fixture, so each press must be lifted, or the stick
    // hidden, before the next one begins.
    static constexpr int kPointer = 0;

    void SetUp() override {
        // Comes before everything else, since the events and the stick's instance are static and
        // would otherwise carry over from an earlier test.
        Engine::Get().Reset();
        // Fixes the centre at (540, 960), from which kParked is worked out. Another size here
        // would shift the expected screen positions.
        Screen::SetResolution(1080, 1920);
        InstallGameLayer();
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        canvasObject->AddComponent<CanvasScaler>();
        canvasObject->AddComponent<Canvas>();
        const GameObject* prototype = Resources::LoadTemplate("Prefabs/UI/JoyStick");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null stick.
        ASSERT_NE(prototype, nullptr);
        GameObject* object = Object::Instantiate(prototype, canvasObject->GetTransform());
        stick = object->GetComponent<Stick>();
        ASSERT_NE(stick, nullptr);
        UISystem::Get().UpdateCanvases();
        // Subscribed after the stick has been made, so events raised while it was being built
        // would not appear in `heard`.
        listener.Subscribe();
        Frame();
    }
    // Fixture members are destroyed after TearDown, so the listener still exists while the engine
    // is reset and can take a last event.
    void TearDown() override { Engine::Get().Reset(); }

    static void Frame(int count = 1) { Engine::Get().Tick(count); }
    // Down at `from`, moved to `to` in `steps` frames, held there (no up).
    static void DragTo(Vector2 from, Vector2 to, int steps) {
        InputFeed::PointerDown(kPointer, from.x, from.y);
        Frame();
        // Starts at 1 because the press already stands at `from`, and ends with a factor of
        // exactly 1, at `to`. From (400, 500) to (400, 600) in 4 steps the finger visits y = 525,
        // 550, 575 and 600. With zero steps there is just the press.
        for (int i = 1; i <= steps; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            InputFeed::PointerMove(kPointer, at.x, at.y);
            Frame();
        }
    }
    static void Up(Vector2 at) {
        InputFeed::PointerUp(kPointer, at.x, at.y);
        Frame();
    }
    [[nodiscard]] Vector3 Base() const { return stick->GetTransform()->GetPosition(); }
    [[nodiscard]] Vector3 Knob() const { return stick->point->GetPosition(); }
    // Being parked takes more than the position: the sector is back to centre, no drag is marked
    // and both touch lights are off. The position is compared locally, relative to the canvas
    // centre, where kParked is the same place on screen.
    void ExpectParked() const {
        const Vector3 local = stick->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(local.x, 0.0f, 1e-3f);
        EXPECT_NEAR(local.y, -550.0f, 1e-3f);
        EXPECT_EQ(stick->dirType, JoyStick_DirType::center);
        EXPECT_FALSE(stick->touchdown);
        EXPECT_FALSE(stick->JoyLight->IsActiveSelf());
        EXPECT_FALSE(stick->touch_On->IsActiveSelf());
    }

    // Looked up in SetUp and not owned by the fixture; it must not be used after the engine has
    // been reset.
    Stick* stick = nullptr;
    Listener listener;
};

TEST_F(MoveJoystick, WakesAsTheMoveStickParked) {
    EXPECT_EQ(stick->m_Data.name, "MoveJoy");
    EXPECT_EQ(Stick::instance.Get().Get(), stick);
    // The working radii start out equal to the configured sizes, which is why the other tests can
    // state their limits through MaxSize and MinSize.
    EXPECT_FLOAT_EQ(stick->_maxR, stick->MaxSize);
    EXPECT_FLOAT_EQ(stick->_mixR, stick->MinSize);
    EXPECT_NEAR(Base().x, kParked.x, 1e-3f);
    EXPECT_NEAR(Base().y, kParked.y, 1e-3f);
}

TEST_F(MoveJoystick, ATapStartsAndEndsWithoutTouching) {
    const Vector2 at{300.0f, 300.0f};
    InputFeed::PointerDown(kPointer, at.x, at.y);
    Frame();
    // The press alone brings the base under the finger; no drag is needed.
    EXPECT_NEAR(Base().x, at.x, 1e-3f);
    EXPECT_NEAR(Base().y, at.y, 1e-3f);
    EXPECT_TRUE(stick->JoyLight->IsActiveSelf());
    EXPECT_TRUE(stick->touch_On->IsActiveSelf());
    // `touchdown` marks a drag and not a press: it is still false here, while both lights are
    // already on, and becomes true in the drag test below.
    EXPECT_FALSE(stick->touchdown);
    Up(at);

    EXPECT_EQ(listener.Names(), (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(listener.heard[0].data.name, "MoveJoy");
    EXPECT_EQ(listener.heard[0].data.direction, Vector3::Zero());
    ExpectParked();
}

TEST_F(MoveJoystick, ADragInsideTheRadiusPointsTheKnobAndReportsDirectionAndLength) {
    const Vector2 from{400.0f, 500.0f};
    // Four moves of 25 pixels each. The distance has to stay under MaxSize, or the base would
    // follow and the positions checked below would differ.
    DragTo(from, from + Vector2(0.0f, 100.0f), 4);

    const std::vector<std::string> names = listener.Names();
    // Fatal, because the next lines index the first three names. Further touching events may
    // follow, so just the minimum is checked.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "start");
    EXPECT_EQ(names[1], "start");  // the gesture's first drag, before its touching
    EXPECT_EQ(names[2], "touching");
    EXPECT_TRUE(stick->touchdown);

    const JoyData& last = listener.LastTouching();
    EXPECT_NEAR(last.direction.x, 0.0f, 1e-4f);
    EXPECT_NEAR(last.direction.y, 0.0f, 1e-4f);
    EXPECT_NEAR(last.direction.z, 1.0f, 1e-4f);  // screen up is ground forward
    // The length is the finger's distance from the base in pixels, not the knob's distance.
    EXPECT_NEAR(last.length, 100.0f, 1e-2f);
    // Nothing has set a separate move direction, so MoveDirection falls back to the plain
    // direction.
    EXPECT_EQ(last.MoveDirection(), last.direction);
    EXPECT_EQ(stick->dirType, JoyStick_DirType::top);
    // The base stays where the finger went down; the knob sits pointDistance out.
    EXPECT_NEAR(Base().x, from.x, 1e-3f);
    EXPECT_NEAR(Base().y, from.y, 1e-3f);
    EXPECT_NEAR(Knob().y - Base().y, stick->pointDistance, 1e-3f);
    EXPECT_TRUE(stick->light->IsActiveSelf());
    EXPECT_TRUE(stick->JoyLightRotate->IsActiveSelf());
    const Vector3 centre = stick->JoyCenter->GetTransform()->GetLocalPosition();
    // The expected value is 10000, far above the finger's 100 pixels. Floats near that size are
    // about 0.001 apart, hence the wider tolerance.
    EXPECT_NEAR(centre.y, 100.0f * 100.0f, 1e-1f);

    Up(from + Vector2(0.0f, 100.0f));
    EXPECT_EQ(listener.Names().back(), "end");
    EXPECT_NEAR(listener.heard.back().data.length, 100.0f, 1e-2f);  // the record is not cleared
    ExpectParked();
    EXPECT_FALSE(stick->JoyLightRotate->IsActiveSelf());
    EXPECT_EQ(stick->JoyCenter->GetTransform()->GetLocalPosition(), Vector3::Zero());
}

TEST_F(MoveJoystick, ADragBeyondTheRadiusDragsTheBaseAlong) {
    const Vector2 from{400.0f, 500.0f};
    const Vector2 to = from + Vector2(300.0f, 0.0f);
    // Six moves of 50 pixels to the right, ending at x = 700, well past the radius.
    DragTo(from, to, 6);

    const JoyData& last = listener.LastTouching();
    EXPECT_NEAR(last.length, stick->MaxSize, 1e-3f);
    EXPECT_NEAR(last.direction.x, 1.0f, 1e-4f);
    // The base trails the finger at exactly MaxSize, so the reported length stays at the maximum
    // however far the finger goes. With a MaxSize of 100, for example, the base would end at x =
    // 600.
    EXPECT_NEAR(Base().x, to.x - stick->MaxSize, 1e-2f);
    EXPECT_NEAR(Base().y, to.y, 1e-2f);
    EXPECT_EQ(stick->dirType, JoyStick_DirType::right);

    Up(to);
    ExpectParked();
}

// A drag to one side that is too short to report a direction, and whether the stick already
// recognises a sector at that distance.
struct DeadZoneCase {
    const char* what;
    float offset;  // screen pixels to the right of where the finger went down
    // The two results have different limits: the sector leaves centre beyond m_minRadius, while
    // the direction stays zero until MinSize is passed.
    bool sectorIsCentre;
};

TEST_F(MoveJoystick, InsideTheDeadZonesTheDirectionIsZeroAndTheKnobStaysOnTheBase) {
    // The direction dead zone (m_minRadius) and, beyond it, the display one (MinSize).
    ASSERT_LT(stick->m_minRadius, stick->MinSize);
    // Each offset stops 2 pixels short of its limit. The second must still be larger than
    // m_minRadius, or it would test the first zone again.
    const DeadZoneCase cases[] = {
        {"within the direction dead zone", stick->m_minRadius - 2.0f, true},
        {"beyond it but within MinSize", stick->MinSize - 2.0f, false},
    };
    for (const DeadZoneCase& c : cases) {
        // Without this, LastTouching could return a record from the previous case if the current
        // one raised no touching event.
        listener.heard.clear();
        const Vector2 from{500.0f, 500.0f};
        DragTo(from, from + Vector2(c.offset, 0.0f), 2);
        // A touching event is expected even inside the dead zones; it carries a zero direction
        // instead of being held back.
        const JoyData& last = listener.LastTouching();
        EXPECT_EQ(last.direction, Vector3::Zero()) << c.what;
        EXPECT_EQ(stick->dirType == JoyStick_DirType::center, c.sectorIsCentre) << c.what;
        EXPECT_EQ(stick->point->GetLocalPosition(), Vector3::Zero()) << c.what;
        EXPECT_FALSE(stick->light->IsActiveSelf()) << c.what;
        EXPECT_EQ(stick->GetMoveDir(), Vector3::Zero()) << c.what;
        // Lifting at the last point parks the stick, so the next case begins with a new press.
        Up(from + Vector2(c.offset, 0.0f));
    }
}

TEST_F(MoveJoystick, HidingEndsTheTouchWhetherOrNotAFingerIsDown) {
    // Idle: the end still comes, with the record as the last gesture left it.
    stick->GetGameObject()->SetActive(false);
    // Checked without a frame in between: the end is raised during SetActive itself.
    EXPECT_EQ(listener.Names(), (std::vector<std::string>{"end"}));
    stick->GetGameObject()->SetActive(true);
    Frame();

    // Drops the idle end, so the one found below must come from hiding in the middle of a drag.
    listener.heard.clear();
    const Vector2 from{400.0f, 500.0f};
    DragTo(from, from + Vector2(-60.0f, 0.0f), 3);
    stick->GetGameObject()->SetActive(false);
    EXPECT_EQ(listener.Names().back(), "end");
    // The record keeps the direction of the interrupted drag, so a hearer of "end" must not expect
    // a zero direction.
    EXPECT_NEAR(listener.heard.back().data.direction.x, -1.0f, 1e-4f);
    ExpectParked();
}

// A finger offset from the stick's position, in pixels, and the sector it belongs to.
struct SectorCase {
    Vector2 offset;
    JoyStick_DirType sector;
};

TEST_F(MoveJoystick, GetDirMeasuresTheSectorFromTheXAxisWhereverTheStickStands) {
    // Eight offsets 45 degrees apart, starting on the x axis, and (1, 1), which is about 1.4
    // pixels long and falls in the dead zone.
    const SectorCase cases[] = {
        {{50, 0}, JoyStick_DirType::right},   {{50, 50}, JoyStick_DirType::topRight},
        {{0, 50}, JoyStick_DirType::top},     {{-50, 50}, JoyStick_DirType::topLeft},
        {{-50, 0}, JoyStick_DirType::left},   {{-50, -50}, JoyStick_DirType::bottomLeft},
        {{0, -50}, JoyStick_DirType::bottom}, {{50, -50}, JoyStick_DirType::bottomRight},
        {{1, 1}, JoyStick_DirType::center},
    };
    // An angle taken from the screen's origin would pass for some bases and fail for others. With
    // base (100, 1500) and offset (-50, 50) the point is (50, 1550): both coordinates are
    // positive, yet the sector is topLeft.
    for (const Vector3 base : {Vector3(540, 410, 0), Vector3(100, 1500, 0), Vector3(-300, -200, 0)}) {
        stick->GetTransform()->SetPosition(base);
        for (const SectorCase& c : cases) {
            const Vector3 at = base + Vector3(c.offset.x, c.offset.y, 0);
            // GetDir also stores its result in dirType, and the next check relies on this call
            // having run first. In the last case the centre replaces the bottomRight left by the
            // case before.
            EXPECT_EQ(stick->GetDir(at), c.sector) << "offset " << c.offset.x << "," << c.offset.y;
            EXPECT_EQ(stick->dirType, c.sector);
        }
    }
}

TEST(JoyDataRecord, MoveDirectionRevertAndAngle) {
    JoyData data;
    data.direction = Vector3(0.6f, 0, 0.8f);
    EXPECT_EQ(data.MoveDirection(), data.direction);
    data._moveDirection = Vector3(0, 0, 1e-6f);  // approximately zero still falls back
    EXPECT_EQ(data.MoveDirection(), data.direction);
    // A move direction that is clearly not zero takes precedence over `direction`.
    data._moveDirection = Vector3(1, 0, 0);
    EXPECT_EQ(data.MoveDirection(), Vector3(1, 0, 0));

    struct RevertCase {
        float angle, reverted;
    };
    // Half a turn is added or taken away, and the result is not brought into 0 to 360: 0 becomes
    // 180, 270 becomes 90, and -300 becomes -120.
    for (const RevertCase c : {RevertCase{0, 180}, RevertCase{270, 90}, RevertCase{-300, -120}}) {
        data.angle = c.angle;
        // Set again in each pass because Revert negates the vector in place, its y component
        // included.
        data.direction = Vector3(0.6f, 0.5f, 0.8f);
        data.Revert();
        EXPECT_FLOAT_EQ(data.angle, c.reverted);
        EXPECT_EQ(data.direction, Vector3(-0.6f, -0.5f, -0.8f));
    }

    // The y of 7 shows that the update by angle writes just x and z. Angles run from forward (z)
    // towards right (x), so 90 degrees gives x = 1 and z = 0.
    data.direction = Vector3(0, 7, 0);
    data.UpdateDirectionByAngle(90);
    EXPECT_NEAR(data.direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(data.direction.z, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(data.direction.y, 7.0f);
    EXPECT_FLOAT_EQ(data.angle, 90.0f);
}

TEST(JoyHandlerList, RaisesInOrderAndRemovesTheMatchingHandler) {
    Engine::Get().Reset();
    Listener first;
    Listener second;
    // A list of its own, apart from the sticks' static events, so nothing else can add to it or
    // raise it.
    JoyEvent<ScrollCircle::JoyTouchEnd> event;
    EXPECT_FALSE(event.HasHandlers());
    event.Raise(JoyData{});  // nobody listens: nothing happens
    event.Add(ScrollCircle::JoyTouchEnd::Bind<&Listener::OnEnd>(&first));
    event.Add(ScrollCircle::JoyTouchEnd::Bind<&Listener::OnEnd>(&second));
    JoyData data;
    data.length = 3;
    event.Raise(data);
    // Fatal, since the record at index 0 is read below.
    ASSERT_EQ(first.heard.size(), 1u);
    ASSERT_EQ(second.heard.size(), 1u);
    EXPECT_FLOAT_EQ(first.heard[0].data.length, 3.0f);

    // A handler built anew for the removal matches; the other stays.
    event.Remove(ScrollCircle::JoyTouchEnd::Bind<&Listener::OnEnd>(&first));
    event.Raise(data);
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second.heard.size(), 2u);
}

TEST(JoyHandlerList, AddsFromManyThreadsAreAllKept) {
    // Static so that the handler can count without capturing anything.
    static int calls = 0;
    // The static keeps its value between runs in one process, so a repeated test has to start from
    // zero.
    calls = 0;
    JoyEvent<ScrollCircle::JoyTouching> event;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&event] {
            // Eight threads with 50 additions each make 400 handlers. An addition lost to a race
            // would show up as a lower count.
            for (int i = 0; i < 50; ++i) event.Add(ScrollCircle::JoyTouching([](JoyData) { ++calls; }));
        });
    }
    // All threads must be done before the raise: they use `event` by reference, and the plain
    // counter is then touched by this thread alone.
    for (std::thread& thread : threads) thread.join();
    event.Raise(JoyData{});
    EXPECT_EQ(calls, 400);
}

}  // namespace

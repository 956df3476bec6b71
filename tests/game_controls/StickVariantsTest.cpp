// The four further sticks, each made under its registered name beside a screen-space
// canvas (world points are screen pixels there) and driven through its pointer handlers
// as the event system would: one table over the kinds for a drag beyond the radius and
// one inside the display dead zone, the sectors of each quadrant wherever the stick
// stands, the latched light, the held sector and a second finger.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/GameInstall.h"
#include "game/JoyStickVariant.h"

using namespace engine;

namespace {

// Directions of the eight sectors, top to topLeft, as the markers lie.
const Vector2 kSectorDirections[] = {{0, 1},  {0.7071f, 0.7071f},   {1, 0},  {0.7071f, -0.7071f},
                                     {0, -1}, {-0.7071f, -0.7071f}, {-1, 0}, {-0.7071f, 0.7071f}};

// Collects the event names in order and the newest record. A new recorder starts with an empty
// record, so a zero direction can also mean that none was reported.
class Recorder {
public:
    std::vector<std::string> heard;
    JoyData last;

    // Each kind has its own static events, so the concrete type has to be named; subscribing
    // through the base pointer would not tell which events are meant.
    template <class Stick>
    void Subscribe() {
        Stick::On_JoyTouchStart.Get().Add(ScrollCircle::JoyTouchStart::Bind<&Recorder::Start>(this));
        Stick::On_JoyTouching.Get().Add(ScrollCircle::JoyTouching::Bind<&Recorder::Touching>(this));
        Stick::On_JoyTouchEnd.Get().Add(ScrollCircle::JoyTouchEnd::Bind<&Recorder::End>(this));
    }
    void Start(JoyData data) { Hear("start", std::move(data)); }
    void Touching(JoyData data) { Hear("touching", std::move(data)); }
    void End(JoyData data) { Hear("end", std::move(data)); }

private:
    void Hear(const char* what, JoyData data) {
        heard.emplace_back(what);
        last = std::move(data);
    }
};

// One helper builds any of the kinds by its registered name, and the tests work through the common
// base class, so differences between kinds show up in results and not in separate setups.
class StickVariants : public ::testing::Test {
protected:
    void SetUp() override { FreshWorld(); }
    // Also called between the cases of one test. The reset ends the old world, so sticks made
    // earlier must not be used afterwards, and `canvas` is set anew for the next Make.
    void FreshWorld() {
        Engine::Get().Reset();
        Screen::SetResolution(1080, 1920);
        InstallGameLayer();
        canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Engine::Get().Reset(); }

    // A stick of the registered kind with its knob, light and, when it has sectors,
    // one hold and one further marker per sector; MaxSize 100, MinSize 20.
    JoyStickBase* Make(std::string_view kind) {
        GameObject* object = GameObject::Create<RectTransform>(std::string(kind));
        // Held inactive while parts, sizes and markers are added; the stick then wakes complete at
        // the SetActive(true) below. Activating earlier would wake it without its markers.
        object->SetActive(false);
        object->GetTransform()->SetParent(canvas->GetTransform(), false);
        GameObject* knob = GameObject::Create<RectTransform>("touch");
        knob->GetTransform()->SetParent(object->GetTransform(), false);
        // The knob's light hangs under the knob and moves with it, while the other hangs under the
        // stick itself.
        for (auto [name, parent] : {std::pair{"touch_On", knob}, std::pair{"Light", object}}) {
            GameObject* part = GameObject::Create<RectTransform>(name);
            part->GetTransform()->SetParent(parent->GetTransform(), false);
            // Both lights start off, so one that is on later was switched on by the stick.
            part->SetActive(false);
        }
        const TypeInfo* type = TypeRegistry::Find(kind);
        EXPECT_NE(type, nullptr) << kind;
        // Common fields and handlers are reached through the base class; the concrete kind is
        // decided by the looked-up type alone.
        auto* stick = dynamic_cast<JoyStickBase*>(object->AddComponent(*type));
        // The offsets in the tests are chosen around these two sizes: 150 lies beyond the maximum,
        // 50 between the two and 10 inside the minimum.
        stick->MaxSize = 100.0f;
        stick->MinSize = 20.0f;
        // The order matters: the marker at index i belongs to the sector with value i + 1, so top
        // (1) has index 0 and left (7) has index 6. Reordering the directions would light the
        // wrong markers.
        for (const Vector2 d : kSectorDirections) {
            GameObject* hold = GameObject::Create("hold");
            hold->GetTransform()->SetParent(object->GetTransform(), false);
            // The hold marker stands 10 out and the further one 20 out on the same ray. A
            // direction taken from the stick to either marker, or from one marker to the other, is
            // therefore the same unit vector.
            hold->GetTransform()->SetLocalPosition(Vector3(d.x, d.y, 0.0f) * 10.0f);
            // Hold markers start hidden and show the active sector; the further markers are left
            // visible.
            hold->SetActive(false);
            GameObject* sub = GameObject::Create("sub");
            sub->GetTransform()->SetParent(object->GetTransform(), false);
            sub->GetTransform()->SetLocalPosition(Vector3(d.x, d.y, 0.0f) * 20.0f);
            stick->holdObjects.emplace_back(hold);
            stick->subObjects.emplace_back(sub);
        }
        object->SetActive(true);
        return stick;
    }

    static PointerEventData At(Vector2 screen, int pointer = 0) {
        PointerEventData data;
        data.pointerId = pointer;
        data.position = screen;
        return data;
    }
    // Calls the handler directly, so its effects can be checked without a frame. The same goes for
    // Drag and Up.
    static void Down(JoyStickBase* stick, Vector2 at, int pointer = 0) {
        PointerEventData data = At(at, pointer);
        stick->OnPointerDown(data);
    }
    static void Drag(JoyStickBase* stick, Vector2 at, int pointer = 0) {
        PointerEventData data = At(at, pointer);
        stick->OnDrag(data);
    }
    static void Up(JoyStickBase* stick, Vector2 at, int pointer = 0) {
        PointerEventData data = At(at, pointer);
        stick->OnPointerUp(data);
    }
    // The stick's world position, which a press moves and which the move variant also shifts
    // during a drag.
    static Vector3 Base(const JoyStickBase* stick) { return stick->GetTransform()->GetPosition(); }

    GameObject* canvas = nullptr;
};

// Compares each component within 0.001, which lets the rounded 0.7071 stand for the exact
// diagonal.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// One drag and everything expected of it. The fields up to lightOn describe the state while the
// finger is still down, the parking height the state after the lift.
struct VariantCase {
    const char* kind;
    Vector2 offset;        // finger from where the stick was put down
    Vector3 baseMoved;     // how far the base went along
    // Measured from the base after any movement of its own, so the base's travel is not counted
    // twice.
    Vector3 knobFromBase;  // where the knob ends up
    // The plain stick keeps no sector, so its cases expect the centre even for a long drag.
    JoyStick_DirType sector;
    Vector3 direction;
    float length;
    bool lightOn;
    // The local height to which the stick returns; it differs between the kinds.
    float parkingY;
};

// Far from any parking place, so a press that failed to move the stick would be noticed.
const Vector2 kDownAt{300.0f, 500.0f};

// In the first case the finger goes 150 out with a maximum of 100, so the base follows by 150 -
// 100 = 50 and the knob stays 1.7 from it. In the Dir8 case the knob stops at -100, and screen
// down becomes ground back, (0, 0, -1). The last offset, (10, 10), is about 14.1 long and so still
// inside MinSize.
const VariantCase kVariantCases[] = {
    // Beyond the maximum radius: only the move variant's base follows; the others hold
    // the knob at the rim. Only the plain stick reports a length.
    {"JoyStick_Dir8_Move",
     {150, 0},
     {50, 0, 0},
     {1.7f, 0, 0},
     JoyStick_DirType::right,
     {1, 0, 0},
     0.0f,
     true,
     -550.0f},
    {"JoyStick",
     {150, 0},
     {0, 0, 0},
     {100, 0, 0},
     JoyStick_DirType::center,
     {1, 0, 0},
     100.0f,
     true,
     -700.0f},
    {"JoyStick_Cross",
     {150, 0},
     {0, 0, 0},
     {100, 0, 0},
     JoyStick_DirType::right,
     {1, 0, 0},
     0.0f,
     true,
     -700.0f},
    {"JoyStick_Dir8",
     {0, -150},
     {0, 0, 0},
     {0, -100, 0},
     JoyStick_DirType::bottom,
     {0, 0, -1},
     0.0f,
     true,
     -550.0f},
    // Inside MinSize but outside the direction dead zone: the move variant puts the knob
    // back and reports nothing, the plain stick reports nothing, the sector sticks report
    // their sector's marker direction; no light anywhere.
    {"JoyStick_Dir8_Move",
     {10, 0},
     {0, 0, 0},
     {0, 0, 0},
     JoyStick_DirType::right,
     {0, 0, 0},
     0.0f,
     false,
     -550.0f},
    {"JoyStick", {10, 0}, {0, 0, 0}, {10, 0, 0}, JoyStick_DirType::center, {0, 0, 0}, 10.0f, false, -700.0f},
    {"JoyStick_Cross",
     {-10, 0},
     {0, 0, 0},
     {-10, 0, 0},
     JoyStick_DirType::left,
     {-1, 0, 0},
     0.0f,
     false,
     -700.0f},
    {"JoyStick_Dir8",
     {10, 10},
     {0, 0, 0},
     {10, 10, 0},
     JoyStick_DirType::topRight,
     {0.7071f, 0, 0.7071f},
     0.0f,
     false,
     -550.0f},
};

TEST_F(StickVariants, EachKindDragsReportsAndParksByItsSettings) {
    for (const VariantCase& c : kVariantCases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.offset.x) + "," +
                     std::to_string(c.offset.y));
        FreshWorld();  // a case's listener and stick go with its world
        JoyStickBase* stick = Make(c.kind);
        Recorder recorder;
        // The kind is a string at run time but Subscribe needs a type at compile time, hence one
        // comparison per kind. A new kind in the table needs a line here too, or its recorder
        // stays empty.
        if (std::string_view(c.kind) == "JoyStick") recorder.Subscribe<JoyStick>();
        if (std::string_view(c.kind) == "JoyStick_Cross") recorder.Subscribe<JoyStick_Cross>();
        if (std::string_view(c.kind) == "JoyStick_Dir8") recorder.Subscribe<JoyStick_Dir8>();
        if (std::string_view(c.kind) == "JoyStick_Dir8_Move") recorder.Subscribe<JoyStick_Dir8_Move>();
        EXPECT_EQ(stick->m_Data.name, "MoveJoy");

        Down(stick, kDownAt);
        // Read after the press, which has already brought the base to the finger, so the
        // difference below is the movement of the drag alone.
        const Vector3 start = Base(stick);
        Drag(stick, kDownAt + c.offset);
        ExpectNear(Base(stick) - start, c.baseMoved, "base");
        // `point` is the knob; subtracting the base's current position gives its offset in pixels.
        ExpectNear(stick->point->GetPosition() - Base(stick), c.knobFromBase, "knob");
        EXPECT_EQ(stick->dirType, c.sector);
        ExpectNear(recorder.last.direction, c.direction, "direction");
        EXPECT_NEAR(recorder.last.length, c.length, 1e-3f);
        EXPECT_EQ(stick->light->IsActiveSelf(), c.lightOn);
        EXPECT_TRUE(stick->touch_On->IsActiveSelf());
        const int sector = static_cast<int>(c.sector);
        for (size_t i = 0; i < stick->holdObjects.size(); ++i) {
            // Markers light up just for the cross and the eight-way stick. The prefix with its
            // underscore leaves out the plain stick, and the move variant is excluded by name. For
            // right, with value 3, the marker at index 2 must be on and the other seven off.
            const bool lit = std::string_view(c.kind).find("JoyStick_") == 0 &&
                             std::string_view(c.kind) != "JoyStick_Dir8_Move" &&
                             static_cast<int>(i) == sector - 1;
            EXPECT_EQ(stick->holdObjects[i]->IsActiveSelf(), lit) << "hold marker " << i;
        }

        Up(stick, kDownAt + c.offset);
        // The press raises the first start and the first drag raises another before its touching,
        // so a hearer has to accept two starts in one gesture.
        EXPECT_EQ(recorder.heard, (std::vector<std::string>{"start", "start", "touching", "end"}));
        // The stick returns to its parking place even when the drag has shifted its base.
        const Vector3 parked = stick->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(parked.x, 0.0f, 1e-3f);
        EXPECT_NEAR(parked.y, c.parkingY, 1e-3f);
        EXPECT_EQ(stick->dirType, JoyStick_DirType::center);
        EXPECT_FALSE(stick->light->IsActiveSelf());
        EXPECT_FALSE(stick->touch_On->IsActiveSelf());
        for (const auto& hold : stick->holdObjects) EXPECT_FALSE(hold->IsActiveSelf());
    }
}

TEST_F(StickVariants, EachQuadrantIsItsSectorWhereverTheStickStands) {
    JoyStickBase* stick = Make("JoyStick_Dir8_Move");
    // Each offset is about 56.6 long, between the minimum of 20 and the maximum of 100, so a
    // direction is reported and the base does not follow.
    const struct {
        Vector2 offset;
        JoyStick_DirType sector;
    } quadrants[] = {{{40, 40}, JoyStick_DirType::topRight},
                     {{-40, 40}, JoyStick_DirType::topLeft},
                     {{-40, -40}, JoyStick_DirType::bottomLeft},
                     {{40, -40}, JoyStick_DirType::bottomRight}};
    // One point lies below and left of the screen's centre and the other above and right of it, so
    // a sector measured from the centre instead of the stick would be wrong at both.
    for (const Vector2 at : {Vector2(200.0f, 300.0f), Vector2(900.0f, 1700.0f)}) {
        for (const auto& q : quadrants) {
            SCOPED_TRACE(std::to_string(at.x) + " " + std::to_string(q.offset.x) + "," +
                         std::to_string(q.offset.y));
            Down(stick, at);
            Drag(stick, at + q.offset);
            EXPECT_EQ(stick->dirType, q.sector);
            // A positive product means equal signs: an offset of -40 needs a negative x. The next
            // line pairs ground z with screen y in the same way.
            EXPECT_GT(stick->m_Data.direction.x * q.offset.x, 0.0f);
            EXPECT_GT(stick->m_Data.direction.z * q.offset.y, 0.0f);
            // Ends the gesture, so the next quadrant starts from a new press with the base back at
            // the same point.
            Up(stick, at + q.offset);
        }
    }
}

TEST_F(StickVariants, ThePlainStickKeepsItsLightOnceLitAndTheMoveStickDoesNot) {
    JoyStickBase* plain = Make("JoyStick");
    Down(plain, kDownAt);
    Drag(plain, kDownAt + Vector2(10, 0));
    EXPECT_FALSE(plain->light->IsActiveSelf());  // never past MinSize yet
    // 50 passes MinSize and turns the light on; the move back to 10 falls below it again.
    Drag(plain, kDownAt + Vector2(50, 0));
    Drag(plain, kDownAt + Vector2(10, 0));
    EXPECT_TRUE(plain->light->IsActiveSelf());
    // The lit light does not mean that a direction is reported: inside MinSize the direction is
    // zero again while the light stays.
    EXPECT_EQ(plain->m_Data.direction, Vector3::Zero());

    JoyStickBase* move = Make("JoyStick_Dir8_Move");
    // The plain stick is still held, but the handlers are called on each stick directly, so the
    // two gestures do not meet.
    Down(move, kDownAt);
    Drag(move, kDownAt + Vector2(50, 0));
    EXPECT_TRUE(move->light->IsActiveSelf());
    Drag(move, kDownAt + Vector2(10, 0));
    EXPECT_FALSE(move->light->IsActiveSelf());
}

TEST_F(StickVariants, TheCrossStickKeepsItsSectorInsideTheDirectionDeadZone) {
    JoyStickBase* cross = Make("JoyStick_Cross");
    Down(cross, kDownAt);
    Drag(cross, kDownAt + Vector2(0, 50));
    EXPECT_EQ(cross->dirType, JoyStick_DirType::top);
    // One pixel to the right is too short to choose a sector. The stick keeps top instead of
    // changing to right or centre.
    Drag(cross, kDownAt + Vector2(1, 0));
    EXPECT_EQ(cross->dirType, JoyStick_DirType::top);
    // The reported direction is held along with the sector, so the hero would keep the same
    // heading.
    ExpectNear(cross->m_Data.direction, Vector3(0, 0, 1), "held direction");
    EXPECT_TRUE(cross->holdObjects[0]->IsActiveSelf());
    // A clear move to the left replaces the held sector, and the markers swap: index 0 for top
    // goes off and index 6 for left comes on.
    Drag(cross, kDownAt + Vector2(-50, 0));
    EXPECT_EQ(cross->dirType, JoyStick_DirType::left);
    EXPECT_FALSE(cross->holdObjects[0]->IsActiveSelf());
    EXPECT_TRUE(cross->holdObjects[6]->IsActiveSelf());
}

TEST_F(StickVariants, ASecondFingerDoesNotTakeOverTheGesture) {
    JoyStickBase* stick = Make("JoyStick");
    Recorder recorder;
    recorder.Subscribe<JoyStick>();
    Down(stick, kDownAt, 0);
    Down(stick, Vector2(800, 1500), 1);
    // The second press must not pull the base over to (800, 1500).
    ExpectNear(Base(stick), Vector3(kDownAt.x, kDownAt.y, 0.0f), "stays under the first finger");
    Drag(stick, Vector2(850, 1500), 1);
    Up(stick, Vector2(850, 1500), 1);
    // Neither the press, the drag nor the lift of the second finger was reported; the one start
    // belongs to the first.
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"start"});
    // The first finger carries on where it left off, and its first drag brings the usual second
    // start.
    Drag(stick, kDownAt + Vector2(50, 0), 0);
    Up(stick, kDownAt + Vector2(50, 0), 0);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"start", "start", "touching", "end"}));

    // Lifted, the stick answers the next finger, whichever it is.
    Down(stick, Vector2(800, 1500), 1);
    ExpectNear(Base(stick), Vector3(800, 1500, 0), "taken by the next finger");
}

TEST_F(StickVariants, HidingEndsTheTouchAndTheLastWokenIsEachKindsInstance) {
    JoyStickBase* first = Make("JoyStick_Dir8_Move");
    JoyStickBase* second = Make("JoyStick_Dir8_Move");
    JoyStickBase* cross = Make("JoyStick_Cross");
    // Checked after the cross stick was made: waking a stick replaces the instance of its own kind
    // and leaves that of another kind alone.
    EXPECT_EQ(JoyStick_Dir8_Move::instance.Get().Get(), second);
    EXPECT_EQ(JoyStick_Cross::instance.Get().Get(), cross);
    EXPECT_NE(first, second);

    Recorder recorder;
    recorder.Subscribe<JoyStick_Cross>();
    // No finger has touched this stick, yet hiding it raises an end at once, so an end can arrive
    // without a start before it.
    cross->GetGameObject()->SetActive(false);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"end"});
}

}  // namespace

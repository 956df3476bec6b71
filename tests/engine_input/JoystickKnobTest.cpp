// The analog knob and the input wrapper fed by synthetic pointers through the engine's
// input feed, one frame at a time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputWrapper.h"
#include "engine/input/JoystickKnob.h"

namespace engine {
namespace {

class KnobTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        InputSystem::Get();
        knob = GameObject::Create("Stick")->AddComponent<JoystickKnob>();
        // The tests depend on these numbers: a press at x 250 or 300 counts as inside the area and
        // one at x 450 as outside.
        knob->center = Vector2(200, 200);
        knob->areaSize = Vector2(400, 400);
        // The value is the offset from the centre divided by this radius, so 50 pixels give 0.5.
        knob->radius = 100.0f;
        // Gives the new knob one frame before a test feeds any input.
        Engine::Get().Tick();
    }
    void TearDown() override { Engine::Get().Reset(); }

    JoystickKnob* knob = nullptr;
};

// Compares with a tolerance because the values come from float division and scaling, where 0.6 and
// 0.8 need not be exact.
void ExpectValue(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(KnobTest, DragInsideTheAreaGivesTheNormalisedOffsetClampedToOne) {
    InputFeed::PointerDown(0, 250, 200);
    Engine::Get().Tick();
    EXPECT_TRUE(knob->IsDragging());
    ExpectValue(knob->GetValue(), {0.5f, 0.0f});

    // The pointer is 60 pixels from the centre in y, so the value is -60 / 100 = -0.6. The sign of
    // y is kept, and GetKnobOffset reports the same deflection in pixels.
    InputFeed::PointerMove(0, 200, 140);
    Engine::Get().Tick();
    ExpectValue(knob->GetValue(), {0.0f, -0.6f});
    ExpectValue(knob->GetKnobOffset(), {0.0f, -60.0f});

    // The offset is (300, 400) with length 500. Scaling it to length 1 keeps the direction and
    // gives (0.6, 0.8), where clamping each axis alone would give (1, 1).
    InputFeed::PointerMove(0, 500, 600);  // far outside: still this drag, full deflection
    Engine::Get().Tick();
    ExpectValue(knob->GetValue(), {0.6f, 0.8f});

    InputFeed::PointerUp(0, 500, 600);
    Engine::Get().Tick();
    EXPECT_FALSE(knob->IsDragging());
    ExpectValue(knob->GetValue(), {0.0f, 0.0f});
}

// The press position alone decides whether the knob is grabbed. (250, 200) would give 0.5 for a
// held knob, so zero shows that the later move was ignored.
TEST_F(KnobTest, PressOutsideTheAreaDoesNotGrabTheKnob) {
    InputFeed::PointerDown(0, 450, 200);
    Engine::Get().Tick();
    InputFeed::PointerMove(0, 250, 200);  // dragged in afterwards
    Engine::Get().Tick();
    EXPECT_FALSE(knob->IsDragging());
    ExpectValue(knob->GetValue(), {0.0f, 0.0f});
}

// Ids 3 and 4 show that the knob follows the pointer that pressed it and not a fixed id 0. Finger
// 3 at (200, 300) gives (0, 1), while following finger 4 would give (-1, 0). Lifting finger 4 must
// not end the drag.
TEST_F(KnobTest, SecondFingerIsIgnoredWhileTheFirstHoldsTheKnob) {
    InputFeed::PointerDown(3, 200, 250);
    Engine::Get().Tick();
    InputFeed::PointerDown(4, 100, 200);
    InputFeed::PointerMove(3, 200, 300);
    Engine::Get().Tick();
    EXPECT_EQ(knob->GetPointerId(), 3);
    ExpectValue(knob->GetValue(), {0.0f, 1.0f});
    InputFeed::PointerUp(4, 100, 200);
    Engine::Get().Tick();
    EXPECT_TRUE(knob->IsDragging());
}

TEST_F(KnobTest, DisablingTheKnobLetsGoAndItNeedsANewPress) {
    InputFeed::PointerDown(0, 300, 200);
    Engine::Get().Tick();
    // Letting go happens inside SetEnabled: the value is already zero before another Tick. The
    // pointer stays down throughout, yet its next move does not take the knob back.
    knob->SetEnabled(false);
    ExpectValue(knob->GetValue(), {0.0f, 0.0f});
    knob->SetEnabled(true);
    InputFeed::PointerMove(0, 300, 300);
    Engine::Get().Tick();
    EXPECT_FALSE(knob->IsDragging());
}

TEST_F(KnobTest, WrapperReportsThePointerAndTheButtonOnItsFrames) {
    struct Frame {
        bool down;
        bool held;
        bool up;
    };
    InputFeed::PointerDown(0, 12, 34);
    Engine::Get().Tick();
    // The wrapper answers for the current frame, so the three flags are copied now and compared
    // after all frames have run.
    const Frame pressed{InputWrapper::GetButtonDown(), InputWrapper::GetButton(),
                        InputWrapper::GetButtonUp()};
    const Vector2 position = InputWrapper::GetPointerPosition();
    Engine::Get().Tick();
    const Frame holding{InputWrapper::GetButtonDown(), InputWrapper::GetButton(),
                        InputWrapper::GetButtonUp()};
    InputFeed::PointerUp(0, 12, 34);
    Engine::Get().Tick();
    const Frame released{InputWrapper::GetButtonDown(), InputWrapper::GetButton(),
                         InputWrapper::GetButtonUp()};

    EXPECT_TRUE(pressed.down && pressed.held && !pressed.up);
    EXPECT_TRUE(!holding.down && holding.held && !holding.up);
    EXPECT_TRUE(!released.down && !released.held && released.up);
    ExpectValue(position, {12, 34});
}

}  // namespace
}  // namespace engine

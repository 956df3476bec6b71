// Tweens stepped by the engine's frame on the stepped clock (1/60 s): timing, easing
// placement, sequences, loops, kill by target, time scale and destroyed targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Makes tweens on a fresh object's transform, steps the engine by a counted number of frames and
// compares the result with values worked out from the 1/60 s step, so 0.5 s is 30 frames. Tweens
// live in a global manager and are advanced by the engine's tick; the handles are used to
// configure, query and kill them. Many callbacks capture locals of the test body by reference, so
// no frame may be stepped between the end of a body and the reset in TearDown.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        object = GameObject::Create("Widget");
        transform = object->GetTransform();
    }
    void TearDown() override { Engine::Get().Reset(); }
    static void Frames(int count) { Engine::Get().Tick(count); }

    // Neither pointer is owned here. The tests that destroy the object do not touch these again
    // afterwards.
    GameObject* object = nullptr;
    Transform* transform = nullptr;
};

// Compares each component on its own, so a failure names the axis that is off. Checks on jump arcs
// pass a wider tolerance.
void ExpectVector(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Frame 15 of 30 is half of the way to 6, hence 3. The five extra frames at the end would expose a
// second completion.
TEST_F(TweenTest, MoveReachesItsEndOnTheLastFrameAndCompletesOnce) {
    int completions = 0;
    Tween tween =
        Tweens::Move(*transform, {6, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(15);
    ExpectVector(transform->GetPosition(), {3, 0, 0});
    EXPECT_TRUE(tween.IsActive());
    Frames(15);
    ExpectVector(transform->GetPosition(), {6, 0, 0});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(5);
    EXPECT_EQ(completions, 1);
}

// The run goes from 4 to 10, so its middle is 4 + 6 * 0.5 = 7. A start value read when the tween
// was made would give 5 instead.
TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstSteps) {
    Tweens::MoveLocal(*transform, {0, 10, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    transform->SetLocalPosition({0, 4, 0});  // moved after the tween was made, before it started
    Frames(60);                              // 0.5 s of delay, then half of the run
    ExpectVector(transform->GetLocalPosition(), {0, 7, 0});
}

TEST_F(TweenTest, EaseShapesTheRun) {
    // InQuad squares the progress: half of the time gives 0.25 of the way, so x is 1 where a
    // linear run would show 2.
    Tweens::MoveLocalX(*transform, 4.0f, 1.0f).SetEase(Ease::InQuad);
    Frames(30);
    EXPECT_NEAR(transform->GetLocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, SingleAxisTweensLeaveTheOtherAxesToOtherCode) {
    transform->SetLocalPosition({1, 2, 3});
    transform->SetLocalScale({2, 2, 2});
    Tweens::MoveLocalY(*transform, 8.0f, 0.25f);
    Tweens::ScaleX(*transform, 5.0f, 0.25f);
    Frames(5);
    // Writes x and z in the middle of the run and passes y through unchanged. A tween that wrote
    // back the whole vector would restore 1 and 3 on the next frame.
    transform->SetLocalPosition({9, transform->GetLocalPosition().y, 9});
    Frames(20);
    ExpectVector(transform->GetLocalPosition(), {9, 8, 9});
    ExpectVector(transform->GetLocalScale(), {5, 2, 2});
}

TEST_F(TweenTest, UniformScaleAndRotationReachTheirTargets) {
    Tweens::Scale(*transform, 3.0f, 0.5f);
    Tweens::Rotate(*transform, {0, 90, 0}, 0.5f);
    Frames(30);
    ExpectVector(transform->GetLocalScale(), {3, 3, 3});
    // Turns a vector instead of comparing angles, since one rotation can be written as several
    // sets of Euler angles. A quarter turn about y takes forward to right.
    ExpectVector(transform->GetRotation() * Vector3::Forward(), Vector3::Right());
}

TEST_F(TweenTest, JumpPeaksAtItsPowerAndLandsOnItsEnd) {
    transform->SetPosition({0, 1, 0});
    Tweens::Jump(*transform, {-1.5f, 1, 0}, 2.5f, 1, 0.5f).SetEase(Ease::Linear);
    // Start and end share the height 1, so any rise comes from the arc. Looking after every single
    // frame catches the peak, which falls on frame 15 of 30.
    float highest = 1.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        highest = std::max(highest, transform->GetPosition().y);
    }
    EXPECT_NEAR(highest, 1.0f + 2.5f, 1e-3f);
    ExpectVector(transform->GetPosition(), {-1.5f, 1, 0});
}

// Two arcs in 60 frames take 30 each. Frame 30 is the landing between them, half-way to x = 4, and
// frame 45 is the top of the second arc.
TEST_F(TweenTest, JumpWithTwoArcsTouchesTheLineBetweenThem) {
    Tweens::Jump(*transform, {4, 0, 0}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    ExpectVector(transform->GetPosition(), {2, 0, 0}, 1e-3f);
    Frames(15);
    EXPECT_NEAR(transform->GetPosition().y, 1.0f, 1e-3f);
}

// The children add up in frames: the move ends at 30, the interval adds 6 to make 36, the callback
// takes no time, and the scale adds 12 to make 48. Comparing the whole vector also checks the
// order and that no event fires twice.
TEST_F(TweenTest, SequenceRunsIntervalAndCallbackAtTheRightFrames) {
    std::vector<std::string> events;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveLocal(*transform, {5, 0, 0}, 0.5f).OnComplete([&] {
        events.push_back("moved at " + std::to_string(Time::FrameCount()));
    }));
    sequence.AppendInterval(0.1f);
    sequence.AppendCallback([&] { events.push_back("callback at " + std::to_string(Time::FrameCount())); });
    sequence.Append(Tweens::Scale(*transform, 2.0f, 0.2f));
    sequence.OnComplete([&] { events.push_back("done at " + std::to_string(Time::FrameCount())); });

    Frames(60);

    EXPECT_EQ(events, (std::vector<std::string>{"moved at 30", "callback at 36", "done at 48"}));
    ExpectVector(transform->GetLocalPosition(), {5, 0, 0});
    ExpectVector(transform->GetLocalScale(), {2, 2, 2});
}

// The second move must read its start when its turn comes: at frame 45 it is half-way from 10 back
// to 0, which is 5. Had it read 0 at creation, x would be 0. The joined scale runs beside the last
// appended child, so it is half-way from 1 to 3.
TEST_F(TweenTest, SequenceChildStartsFromWhereTheEarlierChildLeftOff) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveLocalX(*transform, 10.0f, 0.5f).SetEase(Ease::Linear));
    sequence.Append(Tweens::MoveLocalX(*transform, 0.0f, 0.5f).SetEase(Ease::Linear));
    sequence.Join(Tweens::ScaleY(*transform, 3.0f, 0.5f).SetEase(Ease::Linear));
    Frames(45);
    EXPECT_NEAR(transform->GetLocalPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(transform->GetLocalScale().y, 2.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(transform->GetLocalPosition().x, 0.0f, 1e-4f);
}

// The appended move ends at 0.25 s, and the inserted one covers 0.5 s to 1 s. So y is still 0 at
// frame 30, half-way at frame 45, and the sequence's end moves out to frame 60.
TEST_F(TweenTest, InsertPlacesATweenAtItsTimeAndLengthensTheSequence) {
    bool done = false;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveLocalX(*transform, 1.0f, 0.25f));
    sequence.Insert(0.5f, Tweens::MoveLocalY(*transform, 2.0f, 0.5f).SetEase(Ease::Linear));
    sequence.OnComplete([&] { done = true; });
    Frames(30);
    EXPECT_NEAR(transform->GetLocalPosition().y, 0.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(transform->GetLocalPosition().y, 1.0f, 1e-3f);
    EXPECT_FALSE(done);
    Frames(15);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, SequenceRefusesChildrenOnceItHasStarted) {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveLocalX(*transform, 1.0f, 0.5f));
    Frames(1);
    // Installed before the append whose warning it has to catch, but after the frame that starts
    // the sequence.
    LogCapture capture;
    Tween late = Tweens::MoveLocalY(*transform, 1.0f, 0.5f);
    sequence.Append(late);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "fill a sequence in the frame it is made"));
    // A refused tween is not swallowed: it stays active and goes on as a tween of its own.
    EXPECT_TRUE(late.IsActive());
}

// Appending hands the child over to the sequence. The child's handle stops reporting it as active,
// and the manager counts the pair as one.
TEST_F(TweenTest, TweenHandedToASequenceIsNoLongerActiveOnItsOwn) {
    Tween child = Tweens::MoveLocalX(*transform, 1.0f, 0.25f);
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(child);
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 1);
}

// One loop is 30 frames. With Restart, frame 45 is half-way through a second run from 0, and the
// third run ends at 2. With Yoyo, frame 45 is half-way back and frame 60 is at the start again.
TEST_F(TweenTest, LoopsRestartOrYoyo) {
    Tweens::MoveLocalX(*transform, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    Frames(45);  // 0.75 s: half-way through the second loop
    EXPECT_NEAR(transform->GetLocalPosition().x, 1.0f, 1e-3f);
    Frames(45);
    EXPECT_NEAR(transform->GetLocalPosition().x, 2.0f, 1e-4f);

    // Back to 0 before the next tween takes its start value; from 2 it would have no distance to
    // cover.
    transform->SetLocalPosition({0, 0, 0});
    Tweens::MoveLocalX(*transform, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(45);
    EXPECT_NEAR(transform->GetLocalPosition().x, 1.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(transform->GetLocalPosition().x, 0.0f, 1e-4f);
}

TEST_F(TweenTest, LoopedSequenceShowsTheEarliestChildWhereChildrenShareAProperty) {
    struct Row {
        LoopType type;
        int frames;
        float x;
    };
    // One pass takes 60 frames: 0 to 10, then 10 to 4. Yoyo at 75 is 15 frames back into the
    // second child, so 7; at 105 it is half-way down the first, so 5. Restart at 75 runs the first
    // child from 0 again, so 5; starting from the 4 where the pass ended would give 7.
    const Row rows[] = {
        {LoopType::Yoyo, 60, 4.0f},     {LoopType::Yoyo, 75, 7.0f},    {LoopType::Yoyo, 105, 5.0f},
        {LoopType::Yoyo, 120, 0.0f},    {LoopType::Restart, 75, 5.0f}, {LoopType::Restart, 105, 7.0f},
        {LoopType::Restart, 120, 4.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type == LoopType::Yoyo ? "yoyo " : "restart ") +
                     std::to_string(row.frames));
        transform->SetLocalPosition({0, 0, 0});
        Sequence sequence = Tweens::CreateSequence();
        sequence.Append(Tweens::MoveLocalX(*transform, 10.0f, 0.5f).SetEase(Ease::Linear));
        sequence.Append(Tweens::MoveLocalX(*transform, 4.0f, 0.5f).SetEase(Ease::Linear));
        sequence.SetLoops(2, row.type);
        Frames(row.frames);
        EXPECT_NEAR(transform->GetLocalPosition().x, row.x, 1e-3f);
        // Some rows stop before the sequence is over. Left alive, it would go on writing x during
        // the next row.
        sequence.Kill();
    }
}

// A loop count of -1 has no end. 300 frames hold 50 passes of 6 frames each, and none of them may
// count as completion.
TEST_F(TweenTest, EndlessLoopNeverCompletes) {
    bool done = false;
    Tween tween =
        Tweens::ScaleY(*transform, 2.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { done = true; });
    Frames(300);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(done);
}

// Killed at frame 30 of 60, x rests at 5. The 30 frames that follow would have been enough to
// reach 10 and fire the completion.
TEST_F(TweenTest, KillByTargetWithoutCompletionLeavesTheValueWhereItWas) {
    bool done = false;
    Tweens::MoveLocalX(*transform, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Frames(30);
    EXPECT_EQ(Tweens::Kill(transform), 1);
    Frames(30);
    EXPECT_NEAR(transform->GetLocalPosition().x, 5.0f, 1e-3f);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tweens::Count(transform), 0);
}

// Killing with completion plays out what is left: the move jumps to 10, the callback queued behind
// it still runs, and the completion fires once. The count is 1 because the sequence is ended as a
// whole, not child by child.
TEST_F(TweenTest, KillByTargetWithCompletionJumpsToTheEndAndCompletes) {
    int completions = 0;
    std::vector<std::string> events;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Tweens::MoveLocalX(*transform, 10.0f, 1.0f));
    sequence.AppendCallback([&] { events.push_back("over"); });
    sequence.OnComplete([&] { ++completions; });
    Frames(10);
    EXPECT_EQ(Tweens::Kill(transform, true), 1);  // the sequence holds a tween of it
    EXPECT_NEAR(transform->GetLocalPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"over"}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
}

// The move is bound to the transform and the float tween to the object itself, yet asking by
// object finds both. The tween on the other object's transform must survive.
TEST_F(TweenTest, KillByGameObjectTakesTheTweensOfItsComponents) {
    GameObject* other = GameObject::Create("Other");
    Tweens::MoveLocalX(*transform, 10.0f, 1.0f);
    Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(object);
    Tweens::MoveLocalX(*other->GetTransform(), 10.0f, 1.0f);
    EXPECT_EQ(Tweens::Count(object), 2);
    EXPECT_EQ(Tweens::Kill(object), 2);
    EXPECT_EQ(Tweens::Count(other->GetTransform()), 1);
}

// The first tween takes 0.2 s of delay plus two loops of 0.1 s, 24 frames in all, so it is over by
// frame 30. Had its delay leaked into the second, y would be 0.4 after 15 frames instead of 2; a
// leftover loop count would keep the second active at the end.
TEST_F(TweenTest, ReusedTweenStartsFreshAfterAnEarlierOneFinished) {
    int firstCompletions = 0;
    Tweens::MoveLocalX(*transform, 1.0f, 0.1f).SetLoops(2, LoopType::Yoyo).SetDelay(0.2f).OnComplete([&] {
        ++firstCompletions;
    });
    Frames(30);
    ASSERT_EQ(firstCompletions, 1);
    Tween second = Tweens::MoveLocalY(*transform, 4.0f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(transform->GetLocalPosition().y, 2.0f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(transform->GetLocalPosition().y, 4.0f, 1e-4f);
    EXPECT_EQ(firstCompletions, 1);
    EXPECT_FALSE(second.IsActive());
}

// The x tween is killed before its first step, so x keeps its 0. Both handles end up inactive, one
// by the kill and the other by running out.
TEST_F(TweenTest, KillByHandleStopsOnlyThatTween) {
    Tween x = Tweens::MoveLocalX(*transform, 10.0f, 1.0f);
    Tween y = Tweens::MoveLocalY(*transform, 10.0f, 1.0f);
    x.Kill();
    Frames(60);
    EXPECT_FALSE(x.IsActive());
    EXPECT_NEAR(transform->GetLocalPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(transform->GetLocalPosition().y, 10.0f, 1e-4f);
    EXPECT_FALSE(y.IsActive());
}

// A frame moves 6 / 30 = 0.2. The scaled tween stands at 2 after ten frames, waits there for ten,
// and resumes to 4 with no jump to catch up, while the unscaled one is already at 4 during the
// pause.
TEST_F(TweenTest, ScaledTweenStandsStillAtTimeScaleZeroWhileAnUnscaledOneRuns) {
    GameObject* other = GameObject::Create("Other");
    Tweens::MoveLocalX(*transform, 6.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveLocalX(*other->GetTransform(), 6.0f, 0.5f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Frames(10);
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_NEAR(transform->GetLocalPosition().x, 2.0f, 1e-3f);
    EXPECT_NEAR(other->GetTransform()->GetLocalPosition().x, 4.0f, 1e-3f);
    Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_NEAR(transform->GetLocalPosition().x, 4.0f, 1e-3f);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsSilently) {
    bool done = false;
    bool updatedAfter = false;
    bool destroyed = false;
    Tween tween = Tweens::MoveLocalX(*transform, 10.0f, 0.5f)
                      .OnUpdate([&] { updatedAfter = destroyed; })
                      .OnComplete([&] { done = true; });
    Frames(5);
    Object::Destroy(object);
    Frames(1);
    // Raised one frame after the destroy, so an update during the frame in which the object goes
    // away is still allowed; a later one would set updatedAfter.
    destroyed = true;
    Frames(60);
    EXPECT_FALSE(done);
    EXPECT_FALSE(updatedAfter);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FloatTweenEndsWithTheObjectItIsLinkedTo) {
    float value = 1.0f;
    Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetTarget(object);
    Frames(15);
    EXPECT_NEAR(value, 2.0f, 1e-3f);
    Object::Destroy(object);
    Frames(30);
    // One step is 2 / 30, about 0.067. The tolerance of 0.1 admits one more step around the
    // destroy but not two, and is far from the 3 an unbroken run would reach.
    EXPECT_NEAR(value, 2.0f, 0.1f);
    EXPECT_FALSE(tween.IsActive());
}

// A colour target with nothing behind it: the tween reads and writes through the two overrides,
// while the public field lets the test change one channel behind the tween's back.
class TintedSprite : public Behaviour, public ITweenColorTarget {
public:
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color value) override { color = value; }
    Color color = Color::White();
};

// The red set half-way through the fade must last; a fade that wrote the whole colour would bring
// back 0.2. The second tween then drives every channel. Killing by sprite finds 0, since both
// tweens have finished.
TEST_F(TweenTest, FadeChangesOnlyAlphaAndColourChangesAll) {
    auto* sprite = object->AddComponent<TintedSprite>();
    sprite->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    Tweens::Fade(*sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    sprite->color.r = 0.9f;  // someone else tints meanwhile
    Frames(30);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(sprite->color.r, 0.9f, 1e-4f);

    Tweens::ToColor(*sprite, Color(0, 0, 0, 1), 0.5f);
    Frames(30);
    EXPECT_NEAR(sprite->color.r, 0.0f, 1e-4f);
    EXPECT_NEAR(sprite->color.a, 1.0f, 1e-4f);
    EXPECT_EQ(Tweens::Kill(sprite), 0);
}

// The update callback throws when it is called, but the exception must stay inside the step: the
// tween goes through its 6 frames and completes, and the message lands in the log.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenStillCompletes) {
    LogCapture capture;
    bool done = false;
    Tweens::MoveLocalX(*transform, 1.0f, 0.1f)
        .OnUpdate([] { throw std::runtime_error("bad"); })
        .OnComplete([&] { done = true; });
    Frames(10);
    EXPECT_TRUE(done);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "update callback threw: bad"));
}

TEST_F(TweenTest, TweenMadeInACallbackStartsAtTheNextStep) {
    // Declared outside the callback so that the handle is still there to query once the callback
    // has returned.
    Tween second;
    Tweens::MoveLocalX(*transform, 1.0f, 0.1f).OnComplete([&] {
        second = Tweens::MoveLocalY(*transform, 1.0f, 0.1f).SetEase(Ease::Linear);
    });
    Frames(6);
    EXPECT_TRUE(second.IsActive());
    // The first tween ends on frame 6, and the one made there has not moved yet. Three frames
    // later it is at 3 / 6 = 0.5; a step taken in the frame of its creation would make that 4 / 6.
    EXPECT_NEAR(transform->GetLocalPosition().y, 0.0f, 1e-5f);
    Frames(3);
    EXPECT_NEAR(transform->GetLocalPosition().y, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine

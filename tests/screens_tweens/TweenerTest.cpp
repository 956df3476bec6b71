// The component tweens: their clock (delay, real or game time), directions and styles,
// shaping, finish callbacks, trigger types and the loop, opening and delay companions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "screens/ScreensInstall.h"
#include "screens/TweenDelay.h"
#include "screens/TweenLoop.h"
#include "screens/TweenOpen.h"
#include "screens/TweenPosition.h"
#include "screens/TweenRotation.h"
#include "screens/TweenScale.h"

using engine::Vector3;

namespace {

// Each test begins and ends with an engine reset, and TearDown also puts the time scale back to 1.
// Both belong to the process rather than to the fixture, so a pause left behind by one test would
// stop the game-time tweens of the next.
class TweenWorld : public ::testing::Test {
protected:
    void SetUp() override {
        InstallScreens();
        engine::Engine::Get().Reset();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Engine::Get().Reset();
    }
    // The expected numbers below count a frame as 1/60 s: 30 frames are half a second, and a
    // one-second tween over 10 units moves about 0.167 per frame.
    static void Frames(int count) { engine::Engine::Get().Tick(count); }

    // A disabled position tween from (0,0,0) to (10,0,0) over `duration`, made after one frame
    // so that its Start has nothing left to do before the test plays it.
    static TweenPosition* MakeMove(float duration = 1.0f) {
        engine::GameObject* object = engine::GameObject::Create("Moved");
        auto* tween = object->AddComponent<TweenPosition>();
        tween->from = Vector3{0, 0, 0};
        tween->to = Vector3{10, 0, 0};
        tween->duration = duration;
        // Turned off before the frame runs, so that frame cannot advance the tween and the test
        // begins at factor 0.
        tween->SetEnabled(false);
        // This frame also leaves a delta behind. Play steps at once by the last frame's delta, so
        // a tween made here moves already in the call to Play.
        Frames(1);
        return tween;
    }
    static float X(const engine::Component* c) { return c->GetTransform()->GetLocalPosition().x; }
};

TEST_F(TweenWorld, PlaysForwardOverItsDurationThenStopsAtTheEndAndCallsBackOnce) {
    TweenPosition* tween = MakeMove(1.0f);
    int finished = 0;
    tween->AddOnFinished([&finished] { ++finished; });
    tween->PlayForward();
    // With the step that Play takes itself, 29 frames make about 30 steps, or 0.5 s of 1 s, hence
    // x near 5. The tolerance of 0.2 is a little more than one step of 0.167, so one step more or
    // less does not fail the test.
    Frames(29);
    EXPECT_NEAR(X(tween), 5.0f, 0.2f);
    EXPECT_TRUE(tween->IsEnabled());
    // 69 frames in all, well past the 60 that the tween needs. The frames after the end must
    // neither move it nor call back again.
    Frames(40);
    EXPECT_FLOAT_EQ(X(tween), 10.0f);
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(finished, 1);
}

// No frame runs after PlayForward, so the move, the callback and the disabling must all happen
// inside that call. Code that plays such a tween has to expect its callback before Play returns.
TEST_F(TweenWorld, ZeroDurationJumpsToTheEndAtItsFirstStep) {
    TweenPosition* tween = MakeMove(0.0f);
    bool finished = false;
    tween->AddOnFinished([&finished] { finished = true; });
    tween->PlayForward();
    EXPECT_FLOAT_EQ(X(tween), 10.0f);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(tween->IsEnabled());
}

// The factor is already 0, so the first backward step cannot go lower. It is held at 0 and counts
// as reaching the end, which disables the tween and calls back once, although nothing has moved.
TEST_F(TweenWorld, OnceInReverseFromTheBeginningFinishesAtOnceAtZero) {
    TweenPosition* tween = MakeMove(1.0f);
    int finished = 0;
    tween->AddOnFinished([&finished] { ++finished; });
    tween->PlayReverse();
    EXPECT_EQ(tween->direction(), -1);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
    EXPECT_FLOAT_EQ(X(tween), 0.0f);
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(finished, 1);
}

// The callback starts a new play while the tween is still finishing the old one. The finish must
// therefore not disable the tween after its callbacks have asked it to go on.
TEST_F(TweenWorld, AFinishCallbackThatTurnsTheTweenRoundKeepsItRunningBack) {
    TweenPosition* tween = MakeMove(0.5f);
    bool turned = false;
    tween->AddOnFinished([&] {
        // The callback stays in the list and is called again when the way back ends at 0. Without
        // this guard it would ask for yet another reverse play there, and the tween could not come
        // to rest.
        if (turned) return;
        turned = true;
        tween->PlayReverse();
    });
    tween->PlayForward();
    // The way out takes 30 frames, so after 32 the tween has turned and is a few steps into its
    // return. The next 40 frames cover the 30 needed to get back to 0.
    Frames(32);
    EXPECT_TRUE(turned);
    EXPECT_TRUE(tween->IsEnabled());
    Frames(40);
    EXPECT_FLOAT_EQ(X(tween), 0.0f);
    EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(TweenWorld, DelayHoldsTheStartAndRestartsAfterADisable) {
    TweenPosition* tween = MakeMove(1.0f);
    // 0.5 s are 30 frames. After 25 the tween still waits at 0; after 45 it has been moving for
    // about 0.25 s, which puts x near 2.5 and clearly above the 0.5 asked for.
    tween->delay = 0.5f;
    tween->PlayForward();
    Frames(25);
    EXPECT_FLOAT_EQ(X(tween), 0.0f);
    Frames(20);
    EXPECT_GT(X(tween), 0.5f);
    // Disabling clears mStarted, the mark that the delay has been waited out, so the next enable
    // begins with the delay again.
    tween->SetEnabled(false);
    EXPECT_FALSE(tween->mStarted);
}

// The first tween leaves ignoreTimeScale at its default and still moves at time scale 0, so real
// time is the default and game time has to be chosen. In 30 frames the real one covers about half
// of its way, x near 5.
TEST_F(TweenWorld, RealTimeTweensRunWhileTheGameIsPausedAndGameTimeOnesWait) {
    TweenPosition* real = MakeMove(1.0f);
    TweenPosition* game = MakeMove(1.0f);
    game->ignoreTimeScale = false;
    engine::Time::SetTimeScale(0.0f);
    real->PlayForward();
    game->PlayForward();
    const float gameAtPlay = X(game);  // Play steps at once by the frame that ran before the pause
    Frames(30);
    EXPECT_GT(X(real), 4.0f);
    EXPECT_FLOAT_EQ(X(game), gameAtPlay);
}

// Both tweens take the same steps, so they differ just in what happens beyond 1. At 1.267 lengths
// the loop drops the whole length and keeps 0.267, while the ping-pong folds back to 2 - 1.267 =
// 0.733 and runs with direction -1.
TEST_F(TweenWorld, LoopWrapsAndPingPongTurnsAtBothEnds) {
    TweenPosition* loop = MakeMove(0.5f);
    loop->style = UITweener::Style::Loop;
    TweenPosition* pingPong = MakeMove(0.5f);
    pingPong->style = UITweener::Style::PingPong;
    loop->PlayForward();
    pingPong->PlayForward();
    Frames(36);  // with the steps of Play and of Start, 38 frames: 1.267 lengths
    EXPECT_TRUE(loop->IsEnabled());
    EXPECT_NEAR(loop->tweenFactor(), 0.267f, 0.01f);
    EXPECT_EQ(pingPong->direction(), -1);
    EXPECT_NEAR(pingPong->tweenFactor(), 0.733f, 0.01f);
    // 68 steps are 2.267 lengths. The ping-pong came back to 0 at 2 lengths and has turned again,
    // so its direction is 1.
    Frames(30);  // 1.1 s: back past 0
    EXPECT_EQ(pingPong->direction(), 1);
    EXPECT_TRUE(pingPong->IsEnabled());
}

// One row for Shape: the method and steeper flag to set on the tween, the factor handed in and the
// value that must come out.
struct ShapeCase {
    UITweener::Method method;
    bool steeper;
    // May lie outside 0 to 1: the row with 1.7 expects 1, because Shape clamps its input.
    float factor;
    float expected;
};

// WithParamInterface adds the parameter without a second test base. TestWithParam would bring in
// testing::Test again, which TweenWorld already derives from.
class TweenShape : public TweenWorld, public ::testing::WithParamInterface<ShapeCase> {};

// Shape is called directly on a tween that never plays, so the rows test the curve alone, without
// clock or direction.
TEST_P(TweenShape, ShapesTheFactorByItsMethod) {
    TweenPosition* tween = MakeMove();
    tween->method = GetParam().method;
    tween->steeperCurves = GetParam().steeper;
    EXPECT_NEAR(tween->Shape(GetParam().factor), GetParam().expected, 1e-3f);
}

const float kPi = 3.14159265f;
// Worked values at factor 0.5: EaseIn gives 1 - sin(45°) = 0.293, its steeper form squares that to
// 0.086, and EaseOut gives 0.707. EaseInOut subtracts sin(2πx)/(2π) from x, so 0.25 becomes 0.25 -
// 0.159 = 0.091 and 0.5 stays as it is. BounceIn at 0.2 is 7.5625 * 0.04 = 0.3025.
INSTANTIATE_TEST_SUITE_P(
    Methods, TweenShape,
    ::testing::Values(ShapeCase{UITweener::Method::Linear, false, 0.3f, 0.3f},
                      ShapeCase{UITweener::Method::Linear, false, 1.7f, 1.0f},
                      ShapeCase{UITweener::Method::EaseIn, false, 0.5f, 1.0f - std::sin(kPi / 4.0f)},
                      ShapeCase{UITweener::Method::EaseIn, true, 0.5f,
                                (1.0f - std::sin(kPi / 4.0f)) * (1.0f - std::sin(kPi / 4.0f))},
                      ShapeCase{UITweener::Method::EaseOut, false, 0.5f, std::sin(kPi / 4.0f)},
                      ShapeCase{UITweener::Method::EaseInOut, false, 0.25f, 0.25f - 1.0f / (2.0f * kPi)},
                      ShapeCase{UITweener::Method::EaseInOut, false, 0.5f, 0.5f},
                      ShapeCase{UITweener::Method::BounceIn, false, 0.2f, 7.5625f * 0.04f},
                      ShapeCase{UITweener::Method::BounceOut, false, 1.0f, 1.0f},
                      ShapeCase{UITweener::Method::BounceIn, false, 1.0f, 1.0f}));

TEST_F(TweenWorld, TheCurveShapesAfterTheMethod) {
    TweenPosition* tween = MakeMove();
    // The curve rises from 0 to 0.5, so a finished factor of 1 comes out as 0.5. A curve may thus
    // keep a tween from reaching its `to` value.
    tween->animationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    EXPECT_NEAR(tween->Shape(1.0f), 0.5f, 1e-4f);
    tween->animationCurve = engine::AnimationCurve();  // no keys: unshaped
    EXPECT_NEAR(tween->Shape(0.4f), 0.4f, 1e-4f);
}

// The tween is part of the way along and set to run backwards when it is reset. A reset to the
// start of the current direction would give factor 1 here; the rule is that the beginning means 0,
// and that the direction stays as it was.
TEST_F(TweenWorld, ResetToBeginningSamplesZeroWhicheverTheDirection) {
    TweenPosition* tween = MakeMove();
    tween->PlayForward();
    Frames(20);
    tween->PlayReverse();
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
    EXPECT_FLOAT_EQ(X(tween), 0.0f);
    EXPECT_EQ(tween->direction(), -1);
}

TEST_F(TweenWorld, ChangingTheDurationKeepsTheDirection) {
    TweenPosition* tween = MakeMove(1.0f);
    tween->PlayReverse();
    // The duration is assigned as a plain value with no new Play, yet the rate follows at once: 1
    // / 0.25 s gives 4, with the sign of the reverse direction. A duration of 0 cannot be divided
    // by, so the rate becomes 1000, again with the sign kept.
    tween->duration = 0.25f;
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), -4.0f);
    tween->duration = 0.0f;
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), -1000.0f);
}

TEST_F(TweenWorld, OneShotCallbacksRunOnceAndRemovedOnesNotAtAll) {
    TweenPosition* tween = MakeMove(0.0f);
    int kept = 0;
    int once = 0;
    int removed = 0;
    tween->AddOnFinished([&kept] { ++kept; });
    // The second argument marks the delegate as one-shot: it is dropped after its first run, so
    // the second play no longer finds it.
    tween->AddOnFinished(EventDelegate([&once] { ++once; }, true));
    // AddOnFinished returns the delegate it stored. Keep it if the callback has to be removed
    // later, since a lambda cannot be looked up in any other way here.
    const EventDelegate gone = tween->AddOnFinished([&removed] { ++removed; });
    tween->RemoveOnFinished(gone);
    tween->PlayForward();
    // The tween already stands at its end, but a new play finishes again and calls the remaining
    // callbacks, hence 2 for `kept`.
    tween->PlayForward();
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(removed, 0);
}

TEST_F(TweenWorld, ACallbackMayRemoveALaterOneOfTheSameRun) {
    TweenPosition* tween = MakeMove(0.0f);
    int later = 0;
    // Declared before the first callback, which captures it by reference, and filled when the
    // second is added. By the time the callbacks run it names the delegate to remove.
    EventDelegate second;
    tween->AddOnFinished([&] { tween->RemoveOnFinished(second); });
    second = tween->AddOnFinished([&later] { ++later; });
    // The removal happens while the list is being run, so the run must notice that an entry
    // further on has gone instead of working through a copy made beforehand.
    tween->PlayForward();
    tween->PlayForward();
    EXPECT_EQ(later, 0);
}

// `current` is shared by all tweens and tells a callback which one has finished. It is empty again
// once Play returns, so a callback that needs the tween later must keep its own reference.
TEST_F(TweenWorld, TheCurrentTweenIsSetOnlyWhileItsCallbacksRun) {
    TweenPosition* tween = MakeMove(0.0f);
    UITweener* seen = nullptr;
    tween->AddOnFinished([&seen] { seen = UITweener::current.Get().Get(); });
    tween->PlayForward();
    EXPECT_EQ(seen, tween);
    EXPECT_EQ(UITweener::current.Get().Get(), nullptr);
}

TEST_F(TweenWorld, ScaleCanDriveOneAxisOnly) {
    engine::GameObject* object = engine::GameObject::Create("Scaled");
    object->GetTransform()->SetLocalScale(Vector3{3, 4, 5});
    auto* tween = object->AddComponent<TweenScale>();
    // With one axis chosen, the tween must leave the other two as they are. The zeros in `from`
    // and `to` would show up in x or z if it wrote them; y goes halfway from 1 to 2.
    tween->scaleType = UITweener::TweenScaleType::_aloneY;
    tween->from = Vector3{0, 1, 0};
    tween->to = Vector3{0, 2, 0};
    tween->Sample(0.5f, false);
    const Vector3 scale = object->GetTransform()->GetLocalScale();
    EXPECT_FLOAT_EQ(scale.x, 3.0f);
    EXPECT_FLOAT_EQ(scale.y, 1.5f);
    EXPECT_FLOAT_EQ(scale.z, 5.0f);
    // NON drives all three axes, so the zero in `to` now replaces the x of 3.
    tween->scaleType = UITweener::TweenScaleType::NON;
    tween->Sample(1.0f, true);
    EXPECT_FLOAT_EQ(object->GetTransform()->GetLocalScale().x, 0.0f);
}

TEST_F(TweenWorld, RotationInterpolatesAnglesOrQuaternions) {
    engine::GameObject* object = engine::GameObject::Create("Turned");
    auto* tween = object->AddComponent<TweenRotation>();
    tween->from = Vector3{0, 0, 0};
    tween->to = Vector3{0, 270, 0};
    // Angles are interpolated as plain numbers, so halfway to 270 is 135, the long way round. As
    // quaternions 270 is the same turn as -90, and halfway is -45, read back as 315.
    tween->Sample(0.5f, false);
    EXPECT_NEAR(object->GetTransform()->GetLocalEulerAngles().y, 135.0f, 0.01f);
    tween->quaternionLerp = true;  // the short way round: -90 degrees
    tween->Sample(0.5f, false);
    EXPECT_NEAR(object->GetTransform()->GetLocalEulerAngles().y, 315.0f, 0.01f);
}

TEST_F(TweenWorld, AnOpeningTweenPlaysEachTimeItsObjectIsShown) {
    engine::GameObject* object = engine::GameObject::Create("Opened");
    // The object stays inactive while the tween is set up. Activation is what reads triggerType
    // and adds the TweenOpen companion, so the fields have to be in place first.
    object->SetActive(false);
    auto* tween = object->AddComponent<TweenPosition>();
    tween->triggerType = TweentriggerType::_onOpen;
    tween->to = Vector3{10, 0, 0};
    tween->duration = 0.2f;
    object->SetActive(true);
    auto* opener = object->GetComponent<TweenOpen>();
    ASSERT_NE(opener, nullptr);
    EXPECT_EQ(opener->tween.Get(), tween);
    // 20 frames are 0.33 s, enough for the 0.2 s tween to arrive. Hiding and showing the object
    // must then start it over, which is why x drops below 10.
    Frames(20);
    EXPECT_FLOAT_EQ(X(tween), 10.0f);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_LT(X(tween), 10.0f);
    opener->e_PausePlayer(std::any(true));
    EXPECT_FALSE(tween->IsEnabled());
}

// A rate of 1000 times a delta of 0 would leave the factor at 0. Reaching 10 here shows that a
// zero duration is a jump to the end in its own right and not merely a very fast play.
TEST_F(TweenWorld, ZeroDurationReachesTheEndEvenOnAStepWithoutTime) {
    engine::GameObject* object = engine::GameObject::Create("Jumped");
    auto* tween = object->AddComponent<TweenPosition>();
    tween->to = Vector3{10, 0, 0};
    tween->duration = 0.0f;
    tween->PlayForward();  // no frame has run: the step's delta is 0
    EXPECT_FLOAT_EQ(X(tween), 10.0f);
}

TEST_F(TweenWorld, AClickTweenJoinsItsButtonsClickList) {
    engine::GameObject* object = engine::GameObject::Create("Clicked");
    object->SetActive(false);
    auto* button = object->AddComponent<engine::Button>();
    auto* tween = object->AddComponent<TweenPosition>();
    tween->triggerType = TweentriggerType::_onClick;
    tween->to = Vector3{10, 0, 0};
    tween->duration = 0.0f;
    object->SetActive(true);
    // Turned off so that the click itself has to set the tween going. With zero duration it then
    // arrives inside Invoke, without a frame.
    tween->SetEnabled(false);
    button->onClick.Invoke();
    EXPECT_FLOAT_EQ(X(tween), 10.0f);
}

TEST_F(TweenWorld, ALoopWithoutDelaysRestartsItsTweensEveryFrame) {
    engine::GameObject* object = engine::GameObject::Create("Looped");
    object->SetActive(false);
    auto* tween = object->AddComponent<TweenPosition>();
    tween->isNewLoop = true;
    tween->to = Vector3{10, 0, 0};
    tween->duration = 10.0f;
    object->SetActive(true);
    auto* loop = object->GetComponent<TweenLoop>();
    ASSERT_NE(loop, nullptr);
    EXPECT_FLOAT_EQ(loop->mLoopTime, 0.0f);
    // One step is 10 / 600 = 0.017. Left alone the tween would be near 0.5 after 30 frames, so
    // staying below 0.05 proves the restarts.
    Frames(30);
    // Restarted every frame, it never gets further than one frame's step.
    EXPECT_LT(X(tween), 0.05f);
}

// The period is read straight after activation, before any frame, so it is summed while the object
// wakes up: 0.25 + 0.5 = 0.75. The position tween's 4 s do not count because its isNewLoop is not
// set.
TEST_F(TweenWorld, ALoopPeriodIsTheSumOfTheMarkedDelays) {
    engine::GameObject* object = engine::GameObject::Create("Looped");
    object->SetActive(false);
    for (float delay : {0.25f, 0.5f}) {
        auto* tween = object->AddComponent<TweenScale>();
        tween->isNewLoop = true;
        tween->delay = delay;
    }
    object->AddComponent<TweenPosition>()->delay = 4.0f;  // not in the loop
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->GetComponent<TweenLoop>()->mLoopTime, 0.75f);
}

TEST_F(TweenWorld, DelaySwitchesBetweenItsTwoValuesAndNeverBelowZero) {
    TweenPosition* tween = MakeMove();
    tween->delay = 0.5f;
    auto* switcher = tween->GetGameObject()->AddComponent<TweenDelay>();
    // InitTween remembers the tween's present delay of 0.5 as the value to go back to and takes -2
    // as the other one. ChangeDelay applies that as 0, since a delay below zero has no meaning.
    switcher->InitTween(tween, -2.0f);
    switcher->ChangeDelay();
    EXPECT_FLOAT_EQ(tween->delay, 0.0f);
    switcher->RecoveryDelay();
    EXPECT_FLOAT_EQ(tween->delay, 0.5f);
    TweenDelay empty;
    empty.ChangeDelay();  // without a tween: nothing
}

}  // namespace

// The debug displays: the frames-per-second readout and the panel that sets the debug
// switches from its toggles.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "framework/EventConfig.h"
#include "framework/EventManager.h"
#include "framework/Logger.h"
#include "framework/TestApplyMotion.h"
#include "framework/TestButton.h"
#include "framework/DebugPanel.h"
#include "framework/DebugToggle.h"
#include "framework/EffectPool.h"
#include "framework/FPSDisplay.h"
#include "tests/framework/ContentFixture.h"

namespace {

using engine::GameObject;

// The debug switches are static and outlive a test, so they are set to true both before and after
// each one. TearDown also restores the time scale, which one test sets to 0. The screen size is
// fixed because the readout's layout is compared with exact numbers.
class DebugDisplaysTest : public FrameworkContentTest {
protected:
    void SetUp() override {
        FrameworkContentTest::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        ResetSwitches();
    }
    void TearDown() override {
        ResetSwitches();
        engine::Time::SetTimeScale(1.0f);
        FrameworkContentTest::TearDown();
    }
    static void ResetSwitches() {
        DebugToggle::IsPlayerTurn = true;
        DebugToggle::IsUseEffect = true;
        DebugToggle::IsButtleMoreCol = true;
        DebugToggle::IsButtleParticle = true;
    }
    // The toggle starts switched on, in line with the switches, so turning it off in a test is a
    // real change that its listeners hear about.
    static engine::Toggle* MakeToggle(const char* name) {
        return GameObject::Create<engine::RectTransform>(name)->AddComponent<engine::Toggle>();
    }
};

// No frame has run, so there is no frame time to divide by. The readout has to give 0 here and not
// an infinite rate.
TEST_F(DebugDisplaysTest, ReadoutShowsZeroBeforeTheFirstFrameTime) {
    auto* fps = GameObject::Create("FPS")->AddComponent<FPSDisplay>();

    EXPECT_EQ(fps->Label(), "(0 fps)");
    engine::Gui::Run();
    ASSERT_EQ(engine::Gui::GetLabels().size(), 1u);
    EXPECT_EQ(engine::Gui::GetLabels()[0].text, "(0 fps)");
}

TEST_F(DebugDisplaysTest, ReadoutSmoothsTowardsTheRealFrameRateAlsoWhilePaused) {
    auto* fps = GameObject::Create("FPS")->AddComponent<FPSDisplay>();
    // At scale 0 the scaled frame time is zero, so the readout can reach 60 only by using the
    // unscaled one.
    engine::Time::SetTimeScale(0.0f);
    // The value is smoothed and nears the real rate step by step; 300 frames, 5 s, let it settle
    // before the exact text is compared.
    Frames(300);

    EXPECT_EQ(fps->Label(), "(60 fps)");
    engine::Gui::Run();
    ASSERT_EQ(engine::Gui::GetLabels().size(), 1u);
    const engine::GuiLabel& label = engine::Gui::GetLabels()[0];
    EXPECT_EQ(label.text, "(60 fps)");
    EXPECT_EQ(label.style.fontSize, 96);
    EXPECT_EQ(label.style.textColor, engine::Color(0.0f, 0.0f, 0.5f, 1.0f));
    // The width is that of the 1080 x 1920 screen set in SetUp, so these figures hold for that
    // resolution.
    EXPECT_EQ(label.rect.width, 1080.0f);
    EXPECT_EQ(label.rect.height, 38.0f);
}

TEST_F(DebugDisplaysTest, ReadoutFollowsASlowerFrameRate) {
    // The engine takes ownership of the new clock, and each frame then advances 1/30 s. The 200
    // frames below, about 6.7 s, again let the smoothing settle.
    engine::Engine::Get().SetClock(std::make_unique<engine::SteppedClock>(1.0 / 30.0));
    auto* fps = GameObject::Create("FPS")->AddComponent<FPSDisplay>();
    Frames(200);

    EXPECT_EQ(fps->Label(), "(30 fps)");
}

TEST_F(DebugDisplaysTest, PanelCopiesChangesButNotTheFirstStates) {
    engine::Toggle* turn = MakeToggle("Turn");
    engine::Toggle* effect = MakeToggle("Effect");
    engine::Toggle* columns = MakeToggle("Columns");
    engine::Toggle* particle = MakeToggle("Particle");
    // The toggle is off before the panel starts and sends no notice. Its switch still reads true
    // after the first frame, so the panel listens for changes and does not copy the starting
    // states.
    particle->SetIsOnWithoutNotify(false);
    auto* panel = GameObject::Create("DebugPanel")->AddComponent<DebugPanel>();
    // The references are set before the first frame because the panel can connect to its toggles
    // only after they are assigned.
    panel->TogglePlayerTurn = turn;
    panel->ToggleUseEffect = effect;
    panel->ToggleButtleMoreCol = columns;
    panel->ToggleButtleParticle = particle;
    Frames(1);
    EXPECT_TRUE(DebugToggle::IsButtleParticle);

    turn->SetIsOn(false);
    columns->SetIsOn(false);
    EXPECT_FALSE(DebugToggle::IsPlayerTurn);
    EXPECT_TRUE(DebugToggle::IsUseEffect);
    EXPECT_FALSE(DebugToggle::IsButtleMoreCol);
    // The toggle is already off, so it has to go on first; only then is turning it off a change
    // that reaches the switch.
    particle->SetIsOn(true);
    particle->SetIsOn(false);
    EXPECT_FALSE(DebugToggle::IsButtleParticle);
    turn->SetIsOn(true);
    EXPECT_TRUE(DebugToggle::IsPlayerTurn);
}

TEST_F(DebugDisplaysTest, EffectToggleStopsEffectSpawnsUntilTurnedOnAgain) {
    Write("Prefabs/Effect/Hit.json", R"({"name": "Hit"})");
    engine::Toggle* effect = MakeToggle("Effect");
    auto* panel = GameObject::Create("DebugPanel")->AddComponent<DebugPanel>();
    panel->ToggleUseEffect = effect;
    Frames(1);
    auto& spawner = EffectPool<engine::Transform>::Instance();
    // This first spawn proves that the template loads. The null results that follow therefore come
    // from the switch and not from a missing effect.
    ASSERT_NE(spawner.DoSpawn("Hit", {}, 0.0f), nullptr);

    effect->SetIsOn(false);
    // With effects switched off DoSpawn returns null, so callers must check the result before
    // using it.
    EXPECT_EQ(spawner.DoSpawn("Hit", {}, 0.0f), nullptr);
    EXPECT_EQ(spawner.DoSpawn("Hit", {}, 0.0f), nullptr);

    effect->SetIsOn(true);
    EXPECT_NE(spawner.DoSpawn("Hit", {}, 0.0f), nullptr);
}

// All four toggle references are empty here, and the panel has to skip each of them without
// failing.
TEST_F(DebugDisplaysTest, PanelWithoutTogglesChangesNothing) {
    GameObject::Create("DebugPanel")->AddComponent<DebugPanel>();
    Frames(2);

    EXPECT_TRUE(DebugToggle::IsPlayerTurn);
    EXPECT_TRUE(DebugToggle::IsUseEffect);
}

// The listener is a plain function that cannot capture locals, so the count is global and the test
// sets it to 0 before use.
int g_cameraStops = 0;
void CountCameraStop(const std::any&) {
    ++g_cameraStops;
}

TEST_F(DebugDisplaysTest, TestButtonClickLogsAndStopsTheCamera) {
    g_cameraStops = 0;
    EventManager::Instance().AddListener(EventConfig::EVENT_STOP_CAMERA.text,
                                         EventManager::EVENT(&CountCameraStop));
    auto* object = GameObject::Create<engine::RectTransform>("StopCamera");
    object->AddComponent<TestButton>();
    auto* button = object->AddComponent<engine::Button>();
    // The click is wired through the text of this message, and the test adds no listener to the
    // button itself.
    button->clickMessage = "BtnClick";
    Frames(1);

    engine::LogCapture capture;
    // Logger output depends on this static switch, so it is turned on before the press to let the
    // line reach the capture.
    Logger::Is_Log = true;
    button->Press();

    EXPECT_EQ(g_cameraStops, 1);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "=== btn click"));
}

TEST_F(DebugDisplaysTest, ApplyMotionHoldsTheAttackParameterAtZero) {
    auto parsed = engine::AnimatorController::Parse(
        R"({"parameters": [{"name": "attack", "type": "int", "default": 0}],
            "states": [{"name": "Idle", "length": 1.0}]})",
        "Controller/Test");
    ASSERT_TRUE(parsed.has_value());
    auto* object = GameObject::Create("Monster");
    auto* animator = object->AddComponent<engine::Animator>();
    // The parsed controller is moved into shared, constant storage, so parsed must not be read
    // after this line.
    animator->SetController(std::make_shared<const engine::AnimatorController>(std::move(*parsed)));
    object->AddComponent<TestApplyMotion>();
    Frames(1);

    // The parameter's default is 0 as well, so a different value is needed to show the component
    // at work. The first frame is already over, which means that it writes 0 repeatedly and not
    // just at its start.
    animator->SetInteger("attack", 3);
    Frames(1);
    EXPECT_EQ(animator->GetInteger("attack"), 0);
}

TEST_F(DebugDisplaysTest, ApplyMotionWithoutAnAnimatorDoesNothing) {
    GameObject::Create("Empty")->AddComponent<TestApplyMotion>();
    engine::LogCapture capture;
    // Two frames cover both the component's start and a later update.
    Frames(2);
    // Only logged exceptions are counted, so a warning about the absent animator would not fail
    // this test.
    EXPECT_EQ(capture.Count(engine::LogLevel::Exception), 0);
}

}  // namespace

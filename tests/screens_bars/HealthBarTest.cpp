// Health bars and floating numbers from the game's templates: the segment layout for a
// first and a grown maximum, the main, lag and heal bars over time, the text, pooled
// reuse, and the numbers' signs and placement over their actor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/CombatHooks.h"
#include "combat/CombatInstall.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/EffectPool.h"
#include "framework/PoolManager.h"
#include "screens/ScreensInstall.h"
#include "screens/UIItemBlood.h"
#include "screens/UIItemDamage.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Bars and numbers are spawned through the combat hooks, as a fight would spawn them, under a
// canvas and a tagged main camera that SetUp builds. Tests then call the bar's setters and tick
// frames, reading some results at once and others after the bars have had time to move.
// SetMaxValue fixes the width and the segments, SetValue the fill. The camera stands above and
// behind the origin, so a target with a larger z appears higher on the screen. TearDown unloads
// the resources and resets the engine, so no pooled object reaches the next test.
class Bars : public ::testing::Test {
protected:
    void SetUp() override {
        InstallCombat();
        InstallScreens();
        engine::Engine::Get().Reset();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->GetTransform()->SetPosition(Vector3{0, 10, -10});
        camera->GetTransform()->LookAt(Vector3{0, 0, 0});
        camera->AddComponent<engine::Camera>();
        GameObject* canvas = GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Engine::Get().Reset();
    }
    // Makes a new target when none is given. The result is null if the hook returns nothing or a
    // component of another type, so callers that are not sure must check it.
    static UIItemBlood* Spawn(const char* name = "UI_Blood_Enemy", GameObject* target = nullptr) {
        if (target == nullptr) target = GameObject::Create("Target");
        engine::Component* bar = CombatHooks::Current().SpawnItemBlood(name, target->GetTransform(), 50.0f);
        return dynamic_cast<UIItemBlood*>(bar);
    }
    // Skips ticks that are switched off, which stay in listScale, and rounds to a tenth so that
    // lists compare exactly: -66.667 becomes -66.7.
    static std::vector<float> ActiveTickXs(const UIItemBlood& bar) {
        std::vector<float> xs;
        for (const auto& held : bar.listScale)
            if (GameObject* tick = held.Get(); tick != nullptr && tick->IsActiveSelf())
                xs.push_back(std::round(tick->GetTransform()->GetLocalPosition().x * 10.0f) / 10.0f);
        return xs;
    }
    static float Width(const engine::Slider* slider) {
        return dynamic_cast<engine::RectTransform*>(slider->GetTransform())->GetSizeDelta().x;
    }
    static void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under 6 still gives 6 frames
        // and not 5.
        engine::Engine::Get().Tick(static_cast<int>(seconds * 60.0f + 0.5f));
    }
};

// The first two fields are the arguments of SetMaxValue, the other three the layout expected after
// it.
struct MaxCase {
    float max;
    bool init;
    float width;
    float segments;
    std::vector<float> ticks;
};

TEST_F(Bars, SegmentsKeepTheirHitPointsAsTheMaximumGrowsToOneAndAHalf) {
    UIItemBlood* bar = Spawn();
    ASSERT_NE(bar, nullptr);
    // The steps run in order on one bar. 600 sets 200 units in six segments, each 33.3 wide and
    // worth 100. 750 is 1.25 times that: 250 units, 7.5 segments, first tick at -125 + 33.3 =
    // -91.7 and a half segment at the end. 1200 is twice the first maximum, but growth stops at
    // 1.5: 300 units and 9 segments.
    const MaxCase steps[] = {
        {600, true, 200, 6, {-66.7f, -33.3f, 0.0f, 33.3f, 66.7f}},
        {750, false, 250, 7.5f, {-91.7f, -58.3f, -25.0f, 8.3f, 41.7f, 75.0f}},
        {1200, false, 300, 9, {-116.7f, -83.3f, -50.0f, -16.7f, 16.7f, 50.0f, 83.3f, 116.7f}},
    };
    for (const MaxCase& step : steps) {
        bar->SetMaxValue(step.max, step.init);
        EXPECT_FLOAT_EQ(bar->defScale, step.width) << step.max;
        EXPECT_FLOAT_EQ(bar->defGridNum, step.segments) << step.max;
        EXPECT_FLOAT_EQ(Width(bar->slider_HP.Get()), step.width);
        // The background stands out by 10 units in all, so 210 behind a bar of 200.
        EXPECT_FLOAT_EQ(bar->image_BG->GetSizeDelta().x, step.width + 10);
        EXPECT_EQ(ActiveTickXs(*bar), step.ticks) << step.max;
    }
}

TEST_F(Bars, APooledBarSetUpAfreshStartsAgainAtSixSegments) {
    UIItemBlood* bar = Spawn();
    bar->SetMaxValue(600, true);
    bar->SetMaxValue(900, false);
    PoolManager::Instance()->AddPool(bar->GetGameObject());
    UIItemBlood* reused = Spawn();
    // The pool must hand back the same object, or the checks below would say nothing about
    // leftover state.
    ASSERT_EQ(reused, bar);
    reused->SetMaxValue(300, true);
    EXPECT_FLOAT_EQ(reused->defGridNum, 6);
    // The bar had grown to nine segments at 900. Set up afresh with 300 it has six, worth 300 / 6
    // = 50 each.
    EXPECT_FLOAT_EQ(reused->defBloodValue, 50);
    EXPECT_EQ(ActiveTickXs(*reused).size(), 5u);
}

TEST_F(Bars, ALossDropsTheMainBarAtOnceAndTheLagBarFollows) {
    UIItemBlood* bar = Spawn();
    bar->SetValue(600, 600);  // before any set-up: taken as the set-up
    EXPECT_FLOAT_EQ(bar->save_MaxHP, 600);
    Seconds(1.0f);
    bar->SetValue(450, 600);
    EXPECT_FLOAT_EQ(bar->slider_HP->GetValue(), 0.75f);
    EXPECT_FLOAT_EQ(bar->slider_LT->GetValue(), 1.0f);
    EXPECT_EQ(bar->label_Blood->GetText(), "450/600");
    Seconds(0.1f);
    // The lag bar has 0.25 to fall, from 1.0 to 0.75, and covers 0.1 of it in 0.1 s. It has
    // arrived by 0.3 s.
    EXPECT_NEAR(bar->slider_LT->GetValue(), 0.9f, 0.02f);
    EXPECT_TRUE(bar->slider_LT->GetGameObject()->IsActiveSelf());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(bar->slider_LT->GetValue(), 0.75f);

    // A heal works the other way round: the heal bar jumps to the new value and the main bar
    // climbs after it.
    bar->SetValue(600, 600);
    EXPECT_FLOAT_EQ(bar->slider_Add->GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(bar->slider_HP->GetValue(), 0.75f);
    Seconds(0.1f);
    EXPECT_NEAR(bar->slider_HP->GetValue(), 0.85f, 0.02f);
    EXPECT_TRUE(bar->slider_Add->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(bar->slider_LT->GetGameObject()->IsActiveSelf());
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(bar->slider_HP->GetValue(), 1.0f);
}

TEST_F(Bars, AZeroMaximumShowsAnEmptyBar) {
    UIItemBlood* bar = Spawn();
    bar->SetMaxValue(0, true);
    // 0 / 0 would be NaN, which fails the comparisons below. The text is a plain "0" and not
    // "0/0".
    bar->SetValue(0, 0);
    EXPECT_FLOAT_EQ(bar->curValue, 0);
    EXPECT_FLOAT_EQ(bar->slider_HP->GetValue(), 0);
    EXPECT_EQ(bar->label_Blood->GetText(), "0");
    // Growing from a maximum of 0 leaves no earlier size to measure the growth against, and the
    // segment count must still be a number.
    bar->SetMaxValue(100, false);
    EXPECT_FALSE(std::isnan(bar->defGridNum));
}

TEST_F(Bars, ABarFollowsItsTargetOverItsScreenPoint) {
    GameObject* left = GameObject::Create("Left");
    left->GetTransform()->SetPosition(Vector3{-3, 0, 0});
    GameObject* right = GameObject::Create("Right");
    right->GetTransform()->SetPosition(Vector3{3, 0, 0});
    UIItemBlood* leftBar = Spawn("UI_Blood_Enemy", left);
    UIItemBlood* rightBar = Spawn("UI_Blood_Player", right);
    Seconds(0.05f);
    const Vector3 screenLeft =
        engine::Camera::Main()->WorldToScreenPoint(left->GetTransform()->GetPosition());
    EXPECT_NEAR(leftBar->_mainCameraPos.x, screenLeft.x, 0.5f);
    EXPECT_LT(leftBar->GetTransform()->GetPosition().x, rightBar->GetTransform()->GetPosition().x);
    right->GetTransform()->SetPosition(Vector3{3, 0, 4});
    // Read after the target has moved but before a frame runs, so it is still the bar's old
    // height.
    const float before = rightBar->GetTransform()->GetPosition().y;
    Seconds(0.05f);
    EXPECT_GT(rightBar->GetTransform()->GetPosition().y, before) << "a target further up the field";
}

TEST_F(Bars, ABarWithoutTargetStandsStill) {
    UIItemBlood* bar = Spawn();
    bar->SetMaxValue(600, true);
    bar->SetValue(600, 600);
    bar->SetValue(300, 600);
    // Cleared while the lag bar still has to fall from 1.0 to 0.5. Half a second would be enough
    // for that, yet it stays at 1.0 because a bar without a target does not advance.
    bar->target = nullptr;
    Seconds(0.05f);  // the view root lays out its children once
    const Vector3 at = bar->GetTransform()->GetPosition();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(bar->slider_LT->GetValue(), 1.0f);
    EXPECT_EQ(bar->GetTransform()->GetPosition(), at);
}

TEST_F(Bars, NumbersShowTheirSign) {
    struct SignCase {
        int value;
        const char* text;
    };
    for (const SignCase c : {SignCase{-12, "-12"}, SignCase{30, "+30"}, SignCase{0, "0"}})
        EXPECT_EQ(UIItemDamage::FormatValue(c.value), c.text);
}

TEST_F(Bars, ANumberIsPlacedOverItsTargetOnceAndRises) {
    GameObject* target = GameObject::Create("Hit");
    CombatHooks::Current().SpawnItemDamage("UI_Damage_Enemy_Crit", target->GetTransform(), "Headshot", 1.0f);
    // The pool counts by the full prefab path, while the hook takes the short name.
    const int handedOut = PoolManager::Instance()->HandedOutCount("Prefabs/Effect/UI_Damage_Enemy_Crit");
    ASSERT_EQ(handedOut, 1);
    auto* number = engine::Object::FindObjectOfType<UIItemDamage>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->lbl_Damage->GetText(), "Headshot");
    EXPECT_EQ(number->GetTransform()->GetParent()->GetGameObject()->GetName(), "Canvas");
    const float start = number->GetTransform()->GetPosition().y;
    // Moved sideways only, which leaves its height on the screen alone, so the rise measured below
    // is the number's own.
    target->GetTransform()->SetPosition(Vector3{5, 0, 0});
    Seconds(0.5f);
    EXPECT_GT(number->GetTransform()->GetPosition().y, start);
    // After 1.1 s in all the number has gone back to the pool, and the count drops from 1 to 0.
    Seconds(0.6f);
    EXPECT_EQ(PoolManager::Instance()->HandedOutCount("Prefabs/Effect/UI_Damage_Enemy_Crit"), 0);
}

}  // namespace

// The skill button widget's effect: hidden when the widget shows, flashed for 0.7 seconds
// of game time, and a second flash during the first counts its time afresh.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "screens/ScreensInstall.h"
#include "screens/SkillItem.h"

namespace {

// Each test runs on a bare widget with one child object as its effect, in an engine reset before
// and after, and moves time on by ticking frames, 60 to a second. SetUp leaves the widget
// inactive, so a test first switches it on, which hides the effect, and then calls ShowEff. The
// time scale is shared by the whole engine, so TearDown sets it back to 1 for the next test.
class SkillItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallScreens();
        engine::Engine::Get().Reset();
        engine::GameObject* widget = engine::GameObject::Create("SkillItem");
        effect = engine::GameObject::Create("eff");
        effect->GetTransform()->SetParent(widget->GetTransform(), false);
        // Switched off before the component is added, so nothing is hidden until a test shows the
        // widget, by which time eff is set.
        widget->SetActive(false);
        item = widget->AddComponent<SkillItem>();
        item->eff = effect;
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::Engine::Get().Reset();
    }
    static void Frames(int count) { engine::Engine::Get().Tick(count); }
    [[nodiscard]] bool EffectShown() const { return effect->IsActiveSelf(); }

    SkillItem* item = nullptr;
    engine::GameObject* effect = nullptr;
};

TEST_F(SkillItemTest, TheEffectIsHiddenWhenTheWidgetShows) {
    ASSERT_TRUE(EffectShown());
    item->GetGameObject()->SetActive(true);
    EXPECT_FALSE(EffectShown());
}

TEST_F(SkillItemTest, AFlashLastsSevenTenthsOfASecondAndASecondFlashStartsItsTimeAgain) {
    item->GetGameObject()->SetActive(true);
    item->ShowEff();
    EXPECT_TRUE(EffectShown());
    Frames(30);  // half a second
    item->ShowEff();
    Frames(36);  // 0.6 s after the second flash: the first would have ended
    EXPECT_TRUE(EffectShown());
    // 36 + 12 = 48 frames, 0.8 s after the second flash and past the 42 frames that 0.7 s takes.
    Frames(12);
    EXPECT_FALSE(EffectShown());
}

TEST_F(SkillItemTest, TheFlashCountsGameTime) {
    item->GetGameObject()->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    item->ShowEff();
    // Two seconds of frames at scale 0 add no game time, so the flash has not begun to run out.
    Frames(120);
    EXPECT_TRUE(EffectShown());
    engine::Time::SetTimeScale(1.0f);
    Frames(48);
    EXPECT_FALSE(EffectShown());
}

TEST_F(SkillItemTest, WithoutAnEffectObjectAFlashDoesNothing) {
    // Cleared before the widget shows, so both the hiding on show and the flash meet a null
    // effect.
    item->eff = nullptr;
    item->GetGameObject()->SetActive(true);
    item->ShowEff();
    Frames(60);
    item->SetTweenState(1);
    item->PlayTween();
    EXPECT_TRUE(item->GetGameObject()->IsActiveSelf());
}

}  // namespace

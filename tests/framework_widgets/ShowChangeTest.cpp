// The animated number: it counts on game time, ends on the end value, keeps one driver
// per text, and shows the end value at once when there is no time to count over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/CustomTools.h"
#include "tests/engine_ui/UITestSupport.h"

namespace {

using engine::GameObject;
using engine::Text;

// The tests start a count with CustomTools::ShowChange, step frames with Frame() and read the text
// back. A running count shows up as a driver object in the world, so the number of drivers tells
// whether counts are running, shared or finished. Game time is global, which is why the fixture
// puts its scale back after each test.
class ShowChangeTest : public engine::testing::UITest {
protected:
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        UITest::TearDown();
    }
    static Text* MakeText(const char* name) {
        return GameObject::Create<engine::RectTransform>(name)->AddComponent<Text>();
    }
    static int Drivers() { return GameObject::CountWithName("ChangeValueProcess", true); }
};

TEST_F(ShowChangeTest, CountsUpOverGameTimeAndEndsOnTheEndValue) {
    Text* gold = MakeText("gold");
    std::vector<std::string> shown;
    CustomTools::ShowChange(gold, 0, 2000, 0.5f, "+{0} gold");
    // The text is sampled before each frame and repeats are dropped, so the list holds the start
    // text and then each visible change.
    for (int frame = 0; frame < 40; ++frame) {
        if (shown.empty() || shown.back() != gold->GetText()) shown.push_back(gold->GetText());
        Frame();
    }

    // Five different steps show a gradual count rather than a jump; the ASSERT also keeps back()
    // off an empty list.
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.back(), "+2.00K gold");
    EXPECT_EQ(gold->GetText(), "+2.00K gold");
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(ShowChangeTest, NoTimeShowsTheEndValueAtOnce) {
    Text* gold = MakeText("gold");
    gold->SetText("old");

    CustomTools::ShowChange(gold, 10, 1500, 0.0f, "{0}");

    // Read before any frame has run: with zero duration the call itself must write the text.
    EXPECT_EQ(gold->GetText(), "1.50K");
    Frame();
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(ShowChangeTest, StoppedGameTimeHoldsTheCount) {
    Text* gold = MakeText("gold");
    engine::Time::SetTimeScale(0.0f);
    CustomTools::ShowChange(gold, 0, 100, 0.2f);
    // Thirty frames are enough to finish this count at normal speed, as the second half shows, so
    // a text still at 0 means it follows scaled time.
    Frame(30);
    EXPECT_EQ(gold->GetText(), "0");

    engine::Time::SetTimeScale(1.0f);
    Frame(30);
    EXPECT_EQ(gold->GetText(), "100");
}

TEST_F(ShowChangeTest, TwoTextsCountIndependently) {
    Text* a = MakeText("a");
    Text* b = MakeText("b");
    CustomTools::ShowChange(a, 0, 10, 0.1f);
    CustomTools::ShowChange(b, 0, 20, 0.5f);
    EXPECT_EQ(Drivers(), 2);

    // Twelve frames outlast the 0.1 second count but not the 0.5 second one, so just one driver
    // may remain.
    Frame(12);
    EXPECT_EQ(a->GetText(), "10");
    EXPECT_NE(b->GetText(), "20");
    EXPECT_EQ(Drivers(), 1);
    Frame(30);
    EXPECT_EQ(b->GetText(), "20");
}

TEST_F(ShowChangeTest, SecondCallOnACountingTextRestartsItOnTheSameDriver) {
    Text* gold = MakeText("gold");
    CustomTools::ShowChange(gold, 0, 10, 1.0f);
    Frame(5);

    // The first count is still running here. The new call must replace its range and duration, not
    // add a second driver that writes to the same text.
    CustomTools::ShowChange(gold, 500, 700, 0.2f);
    EXPECT_EQ(Drivers(), 1);
    Frame(30);

    EXPECT_EQ(gold->GetText(), "700");
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(ShowChangeTest, DriverLostWithItsSceneIsMadeAgain) {
    Text* gold = MakeText("gold");
    CustomTools::ShowChange(gold, 0, 10, 1.0f);
    // The driver goes while its text lives on, so the next call must not rely on a driver
    // remembered from the first.
    engine::Object::DestroyImmediate(GameObject::Find("ChangeValueProcess"));

    CustomTools::ShowChange(gold, 0, 30, 0.1f);
    Frame(20);

    EXPECT_EQ(gold->GetText(), "30");
    EXPECT_EQ(Drivers(), 0);
}

TEST_F(ShowChangeTest, TextDestroyedWhileCountingEndsTheCount) {
    Text* gold = MakeText("gold");
    CustomTools::ShowChange(gold, 0, 10, 1.0f);
    Frame(2);
    // The driver now outlives its target and has to notice that by itself; gold is not used after
    // this line.
    engine::Object::DestroyImmediate(gold->GetGameObject());

    Frame(3);

    EXPECT_EQ(Drivers(), 0);
}

TEST(FrameDelta, CappedAtATenthOfASecond) {
    engine::Engine::Get().Reset();
    engine::Engine::Get().SetClock(std::make_unique<engine::SteppedClock>(0.25));
    engine::Engine::Get().Tick();
    EXPECT_FLOAT_EQ(CustomTools::DeltaTime(), 0.1f);
    engine::Engine::Get().Reset();
    engine::Engine::Get().Tick();
    EXPECT_FLOAT_EQ(CustomTools::DeltaTime(), engine::Time::DeltaTime());
    engine::Engine::Get().Reset();
}

}  // namespace

// The view manager and the view base: loading and caching by screen id, the hook order of
// display and hide, drawing order, and what happens with broken or missing templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "framework/UIManager.h"
#include "tests/framework_views/ViewFixture.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;
using viewtest::Hooks;

// Every test starts with an empty Canvas as view root and two view templates, inactive by default.
// The base SetUp has to run first: it resets the world, which would remove a canvas made earlier,
// and clears the recorded hooks. The manager is a singleton that outlives single tests, so it has
// to cope with worlds that come and go.
class UIManagerTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        canvas = MakeCanvas();
        WriteView("MainView");
        WriteView("PauseView");
    }
    static UIManager& Views() { return UIManager::Instance(); }

    GameObject* canvas = nullptr;
};

// The hooks come in the order create, register, awake, display. Awake follows the first two
// because the instance is inactive until it is shown, so OnCreate and OnRegisterEvent must not
// rely on anything that Awake sets up. The recorded names also show that the object already has
// its plain view name when OnCreate runs.
TEST_F(UIManagerTest, OpeningLoadsPlacesAndDisplaysTheViewUnderTheRoot) {
    UIBase* view = Views().OpenUI(UITYPE::MainView);

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetName(), "MainView");
    EXPECT_EQ(view->GetTransform()->GetParent(), canvas->GetTransform());
    EXPECT_EQ(view->GetTransform()->GetLocalPosition(), Vector3::Zero());
    EXPECT_EQ(view->GetTransform()->GetLocalScale(), Vector3::One());
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"MainView.create", "MainView.register", "MainView.awake",
                                                 "MainView.display"}));
    EXPECT_TRUE(view->IsOpened());
    EXPECT_TRUE(view->isDisplay);
    EXPECT_EQ(view->displayTimes, 1);
    EXPECT_EQ(Views().GetOpenUI(UITYPE::MainView), view);
    EXPECT_EQ(Views().GetRoot(), canvas);
}

TEST_F(UIManagerTest, OpeningTwiceRunsTheHooksOnceAndKeepsItOnTop) {
    UIBase* main = Views().OpenUI(UITYPE::MainView);
    // The second view moves the first one off the top, so the sibling check below shows a real
    // move.
    Views().OpenUI(UITYPE::PauseView);
    Hooks().clear();

    EXPECT_EQ(Views().OpenUI(UITYPE::MainView), main);

    // An open view is only brought to the front. Running register again here would subscribe the
    // view to its events twice.
    EXPECT_TRUE(Hooks().empty());
    EXPECT_EQ(main->displayTimes, 1);
    EXPECT_EQ(main->GetTransform()->GetSiblingIndex(), canvas->GetTransform()->GetChildCount() - 1);
}

// Siblings are drawn in order, so a higher index lies on top. The indexes go from main 0 and pause
// 1 to the reverse.
TEST_F(UIManagerTest, LaterViewDrawsAboveAndReopeningBringsTheFirstBack) {
    UIBase* main = Views().OpenUI(UITYPE::MainView);
    UIBase* pause = Views().OpenUI(UITYPE::PauseView);
    EXPECT_GT(pause->GetTransform()->GetSiblingIndex(), main->GetTransform()->GetSiblingIndex());

    Views().OpenUI(UITYPE::MainView);

    EXPECT_GT(main->GetTransform()->GetSiblingIndex(), pause->GetTransform()->GetSiblingIndex());
}

TEST_F(UIManagerTest, ClosingHidesAfterUnsubscribingAndKeepsTheViewCached) {
    UIBase* view = Views().OpenUI(UITYPE::MainView);
    Hooks().clear();

    EXPECT_EQ(Views().CloseUI(UITYPE::MainView), view);

    // Events are unsubscribed before the view hides, so OnHide runs when the view no longer
    // listens.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"MainView.unregister", "MainView.hide"}));
    EXPECT_FALSE(view->IsOpened());
    EXPECT_FALSE(view->isDisplay);
    EXPECT_EQ(Views().GetOpenUI(UITYPE::MainView), nullptr);
    EXPECT_TRUE(Views().IsCached("MainView"));

    // Hiding an inactive view does nothing more.
    Hooks().clear();
    Views().CloseUI(UITYPE::MainView);
    EXPECT_TRUE(Hooks().empty());
}

TEST_F(UIManagerTest, ReopeningAfterCloseAllRerunsDisplayButNotCreate) {
    UIBase* main = Views().OpenUI(UITYPE::MainView);
    UIBase* pause = Views().OpenUI(UITYPE::PauseView);

    Views().CloseAllUI();
    EXPECT_FALSE(main->IsOpened());
    EXPECT_FALSE(pause->IsOpened());
    EXPECT_EQ(Views().GetOpenUI(UITYPE::PauseView), nullptr);
    Hooks().clear();

    EXPECT_EQ(Views().OpenUI(UITYPE::MainView), main);
    // Create ran when the instance was made and awake when it was first activated, so neither
    // returns for a cached view. Register does return, because closing had unsubscribed the view.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"MainView.register", "MainView.display"}));
    EXPECT_EQ(main->displayTimes, 2);
}

// IsOpened follows the active state of the object, while isDisplay tells whether the display step
// has run. An instance of an active template is therefore opened but not displayed. Closing hides
// it, but skips unregister because register never ran.
TEST_F(UIManagerTest, ClosingAnActiveViewNeverDisplayedHidesItWithoutUnsubscribing) {
    WriteView("TipsUI", true);
    UIBase* tips = Views().LoadUIFromCache("TipsUI");
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->IsOpened());
    EXPECT_FALSE(tips->isDisplay);
    EXPECT_EQ(Views().GetOpenUI(UITYPE::TipsUI), nullptr);
    Hooks().clear();

    Views().CloseUI(UITYPE::TipsUI);

    EXPECT_EQ(Hooks(), std::vector<std::string>{"TipsUI.hide"});
    EXPECT_FALSE(tips->IsOpened());
}

// A failed load must leave no trace: no cache entry, no open view and no half-made child under the
// root. Callers have to expect null from OpenUI.
TEST_F(UIManagerTest, MissingTemplateOpensNothing) {
    LogCapture capture;

    EXPECT_EQ(Views().OpenUI(UITYPE::ResultView), nullptr);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "No Prefab is instantiated"));
    EXPECT_FALSE(Views().IsCached("ResultView"));
    EXPECT_EQ(Views().GetOpenUI(UITYPE::ResultView), nullptr);
    EXPECT_EQ(canvas->GetTransform()->GetChildCount(), 0);
}

TEST_F(UIManagerTest, TemplateWithoutItsViewIsLoggedAndItsInstanceRemoved) {
    Write("Prefabs/UI/GameView.json", R"({"name": "GameView", "transform": {"type": "RectTransform"}})");
    LogCapture capture;

    EXPECT_EQ(Views().OpenUI(UITYPE::GameView), nullptr);
    // The frame gives the removal of the rejected instance time to take effect before objects are
    // counted.
    Frames(1);

    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Don't find script"));
    EXPECT_EQ(GameObject::CountWithName("GameView", true), 0);
    EXPECT_FALSE(Views().IsCached("GameView"));
    EXPECT_EQ(Views().GetOpenUI(UITYPE::GameView), nullptr);
}

TEST_F(UIManagerTest, ClosingANameNeverLoadedDoesNothing) {
    // An open view serves as a control, since a call with an unknown name must neither fail nor
    // touch other views.
    Views().OpenUI(UITYPE::MainView);
    Hooks().clear();

    EXPECT_EQ(Views().CloseUI(UITYPE::EquipView), nullptr);
    EXPECT_EQ(Views().CloseUI("Nothing"), nullptr);
    Views().CloseSimpleUIForm("");
    Views().CloseSimpleUIForm("Nothing");
    Views().UnloadUI("Nothing");

    EXPECT_TRUE(Hooks().empty());
    EXPECT_NE(Views().GetOpenUI(UITYPE::MainView), nullptr);
}

TEST_F(UIManagerTest, SimpleCloseAndUnloadOfAnOpenView) {
    UIBase* view = Views().OpenUI(UITYPE::MainView);
    Hooks().clear();

    // Unloading only unsubscribes the view and leaves it visible. The close that follows runs
    // unregister a second time, so OnUnregisterEvent has to tolerate a call when nothing is
    // subscribed any more.
    Views().UnloadUI("MainView");
    EXPECT_EQ(Hooks(), std::vector<std::string>{"MainView.unregister"});
    EXPECT_TRUE(view->IsOpened());

    Hooks().clear();
    Views().CloseSimpleUIForm("MainView");
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"MainView.unregister", "MainView.hide"}));
    EXPECT_EQ(Views().GetOpenUI(UITYPE::MainView), nullptr);
    EXPECT_TRUE(Views().IsCached("MainView"));
}

// The call loads the template if the view is not cached yet, but stops after create, so the view
// stays inactive. A later OpenUI then displays this same instance and loads no second one.
TEST_F(UIManagerTest, LoadingFromTheCacheDoesNotDisplay) {
    UIBase* view = Views().LoadUIFromCache("MainView");

    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Hooks(), std::vector<std::string>{"MainView.create"});
    EXPECT_FALSE(view->IsOpened());
    EXPECT_EQ(Views().LoadUIFromCache("MainView"), view);
    EXPECT_EQ(Views().OpenUI(UITYPE::MainView), view);
}

TEST_F(UIManagerTest, ShowTipsOpensTheTipsPopup) {
    WriteView("TipsUI");
    Views().ShowTips("ignored");

    EXPECT_NE(Views().GetOpenUI(UITYPE::TipsUI), nullptr);
}

TEST_F(UIManagerTest, MoneyAnimationSitsUnderTheRootForOneSecond) {
    // The template places the effect away from the origin, so the zero position below shows that
    // the manager overrides it.
    Write("Prefabs/Effect/GoldAnimation.json",
          R"({"name": "GoldAnimation", "transform": {"position": [5, 5, 5]}})");

    Views().CreateMoneyAnimation();
    Frames(1);
    ASSERT_EQ(canvas->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(canvas->GetTransform()->GetChild(0)->GetLocalPosition(), Vector3::Zero());

    // With the frame before it this makes 61 frames of 1/60 s, just over one second, so the effect
    // has ended.
    Frames(60);
    EXPECT_EQ(canvas->GetTransform()->GetChildCount(), 0);
}

// The manager still holds entries for objects that the reset removed. It has to notice that both
// the cached view and the root are gone and look them up anew. The first pointer is not used after
// the reset.
TEST_F(UIManagerTest, ViewsOfAnEarlierWorldAreLoadedAgain) {
    UIBase* first = Views().OpenUI(UITYPE::MainView);
    ASSERT_NE(first, nullptr);
    engine::Engine::Get().Reset();
    GameObject* newCanvas = MakeCanvas();
    Hooks().clear();

    UIBase* again = Views().OpenUI(UITYPE::MainView);

    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Hooks().front(), "MainView.create");
    EXPECT_EQ(again->GetTransform()->GetParent(), newCanvas->GetTransform());
}

// The name of a screen id is also the name of its template and of its view, so changing a number
// or a name would open the wrong screen or none. A value outside the list gives an empty name.
TEST_F(UIManagerTest, ScreenIdsNameTheirTemplates) {
    const struct {
        int value;
        const char* name;
    } rows[] = {
        {0, "MainView"}, {3, "TipsUI"}, {9, "EquipView"}, {14, "ChooseSkillUIView"}, {15, "ReviveView"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ToString(static_cast<UITYPE>(row.value)), row.name);
    }
    EXPECT_EQ(ToString(static_cast<UITYPE>(99)), "");
}

// This test uses no fixture, so it resets the engine itself at both ends. Each SetBtnFunc call
// drops the earlier listeners, which is why "old" is never recorded.
TEST(ViewButtons, SetBtnFuncReplacesTheClickListeners) {
    engine::Engine::Get().Reset();
    engine::Button* button =
        GameObject::Create<engine::RectTransform>("Button")->AddComponent<engine::Button>();
    std::vector<std::string> clicks;
    button->onClick.AddListener([&] { clicks.push_back("old"); });

    UIBase::SetBtnFunc(
        button, [&](const std::any& argument) { clicks.push_back(std::any_cast<std::string>(argument)); },
        std::string("with argument"));
    button->onClick.Invoke();
    UIBase::SetBtnFunc(button, [&] { clicks.push_back("plain"); });
    button->onClick.Invoke();
    // An empty function still replaces the earlier listener, leaving one that does nothing when
    // clicked. The third click adds no entry, while the listener count stays at 1.
    UIBase::SetBtnFunc(button, std::function<void()>());
    button->onClick.Invoke();
    // A null button is ignored, so a view may pass a button that its template lacks.
    UIBase::SetBtnFunc(nullptr, [&] { clicks.push_back("never"); });

    EXPECT_EQ(clicks, (std::vector<std::string>{"with argument", "plain"}));
    EXPECT_EQ(button->onClick.GetListenerCount(), 1);
    engine::Engine::Get().Reset();
}

}  // namespace

// The view tools: the widget name map, the child finder, the grey look, the width-based
// bar, the screen-fit adapters, the guide switch and the press relay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "framework/GameApp.h"
#include "framework/GuiderAction.h"
#include "framework/ImageProcess.h"
#include "framework/OnButtonPressed.h"
#include "framework/UIAdpaterSizeForHeight.h"
#include "framework/UIGray.h"
#include "framework/UITools.h"
#include "framework/UIWidthScaler.h"
#include "framework/ViewTools.h"
#include "tests/engine_ui/UITestSupport.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Each test builds a small object tree, mostly under a fresh canvas, applies one tool or component
// to it and reads the result from the objects themselves. Components that act by themselves get a
// Frame() before the checks, while direct calls are checked at once. The width factor is a static
// shared by all scalers, so it returns to 1 after every test.
class ViewToolsTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }
    void TearDown() override {
        UIWidthScaler::WidthScaleAll = 1.0f;
        UITest::TearDown();
    }
    // A child named `name` under `parent` (a plain UI object).
    static GameObject* Child(Transform* parent, const char* name) {
        // The 100 by 100 size matters to the bar test, which checks that a child without an image
        // keeps its width.
        return MakeRect(parent, name, Vector2(), Vector2(100, 100))->GetGameObject();
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(ViewToolsTest, NameMapHoldsTheWholeTreeAndTheLaterDuplicateWins) {
    GameObject* view = Child(canvas->GetTransform(), "View");
    GameObject* panel = Child(view->GetTransform(), "Panel");
    GameObject* firstText = Child(panel->GetTransform(), "Text");
    GameObject* hidden = Child(panel->GetTransform(), "Hidden");
    hidden->SetActive(false);
    GameObject* secondText = Child(view->GetTransform(), "Text");

    // Five objects share four names. The Text under Panel is met before the one directly under
    // View, so the latter wins; a level-by-level walk would meet them the other way round.
    const ViewTools::ObjectMap map = ViewTools::collectAllGameObjects(view);

    EXPECT_EQ(map.size(), 4u);
    EXPECT_EQ(map.at("View").Get(), view);
    // An inactive object is listed too.
    EXPECT_EQ(map.at("Hidden").Get(), hidden);
    EXPECT_EQ(map.at("Text").Get(), secondText);
    EXPECT_NE(map.at("Text").Get(), firstText);
    EXPECT_TRUE(ViewTools::collectAllGameObjects(nullptr).empty());
}

TEST_F(ViewToolsTest, ChildFinderTriesThePathThenEachSubtree) {
    GameObject* view = Child(canvas->GetTransform(), "View");
    GameObject* a = Child(view->GetTransform(), "A");
    GameObject* b = Child(view->GetTransform(), "B");
    GameObject* deep = Child(Child(b->GetTransform(), "Inner")->GetTransform(), "Icon");
    Child(a->GetTransform(), "Label");

    EXPECT_EQ(UITools::FindPointedChild("B/Inner", view->GetTransform()), b->GetTransform()->Find("Inner"));
    // Icon is not a direct child of View, so the plain path fails and the search has to go down
    // through B and Inner.
    EXPECT_EQ(UITools::FindPointedChild("Icon", view->GetTransform()), deep->GetTransform());
    // A path may also start below the root: this one fails from View and matches from B.
    EXPECT_EQ(UITools::FindPointedChild("Inner/Icon", view->GetTransform()), deep->GetTransform());
    EXPECT_EQ(UITools::FindPointedChild("Nothing", view->GetTransform()), nullptr);
    EXPECT_EQ(UITools::FindPointedChild<RectTransform>("Label", view->GetTransform()),
              RectTransform::Of(a->GetTransform()->Find("Label")->GetGameObject()));
    // Label exists but carries no image, so the typed form gives null instead of the child.
    EXPECT_EQ(UITools::FindPointedChild<engine::UIImage>("Label", view->GetTransform()), nullptr);
}

TEST_F(ViewToolsTest, MaterialsOfTheActiveTree) {
    GameObject* effect = GameObject::Create("Effect");
    GameObject* spark = GameObject::Create("Spark");
    spark->GetTransform()->SetParent(effect->GetTransform());
    GameObject* off = GameObject::Create("Off");
    off->GetTransform()->SetParent(effect->GetTransform());
    auto* first = effect->AddComponent<engine::SpriteRenderer>();
    auto* second = spark->AddComponent<engine::SpriteRenderer>();
    off->AddComponent<engine::SpriteRenderer>();
    // Three renderers exist, but the one on the inactive object must not be counted.
    off->SetActive(false);

    const auto materials = ViewTools::GetMaterialsByTargetEffect(effect);

    ASSERT_EQ(materials.size(), 2u);
    // Addresses are compared, so the list has to point at the renderers' own materials, parent
    // before child, and not at copies.
    EXPECT_EQ(materials[0], &first->GetMaterial());
    EXPECT_EQ(materials[1], &second->GetMaterial());
}

TEST_F(ViewToolsTest, GreyLookIsOneSharedMaterialAndRecoveryRestoresTheDefault) {
    auto* locked = Make<engine::UIImage>(canvas->GetTransform(), "Locked", Vector2(), Vector2(100, 100));
    auto* other = Make<engine::UIImage>(canvas->GetTransform(), "Other", Vector2(), Vector2(100, 100));

    UIGray::SetUIGray(locked);
    UIGray::SetUIGray(other);

    ASSERT_NE(locked->GetMaterial(), nullptr);
    EXPECT_EQ(locked->GetMaterial()->GetShader().GetName(), "Custom/UI-Gray");
    // Pointer equality: graying a second image must reuse the material and not make another with
    // the same shader.
    EXPECT_EQ(locked->GetMaterial(), other->GetMaterial());
    UIGray::Recovery(locked);
    // A null material on the image stands for the default look.
    EXPECT_EQ(locked->GetMaterial(), nullptr);
    // A null image must be accepted without a crash.
    UIGray::SetUIGray(nullptr);
}

TEST_F(ViewToolsTest, BarWidthFollowsTheClampedProgress) {
    auto* image = Make<engine::UIImage>(canvas->GetTransform(), "Bar", Vector2(), Vector2(10, 30));
    auto* bar = image->GetGameObject()->AddComponent<ImageProcess>();
    bar->maxWith = 400.0f;
    const struct {
        float progress;
        float width;
    } rows[] = {{0.5f, 200.0f}, {1.5f, 400.0f}, {-1.0f, 0.0f}, {1.0f, 400.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.progress);
        // The width is maxWith times the progress held to 0..1: 0.5 gives 200, 1.5 counts as 1 and
        // gives 400, -1 counts as 0. The height of 30 must stay untouched.
        bar->SetProcess(row.progress);
        EXPECT_FLOAT_EQ(image->GetRectTransform().GetSizeDelta().x, row.width);
        EXPECT_FLOAT_EQ(image->GetRectTransform().GetSizeDelta().y, 30.0f);
    }

    GameObject* bare = Child(canvas->GetTransform(), "Bare");
    bare->AddComponent<ImageProcess>()->SetProcess(0.5f);  // no image: nothing happens
    EXPECT_FLOAT_EQ(RectTransform::Of(bare)->GetSizeDelta().x, 100.0f);
}

TEST_F(ViewToolsTest, HeightAdapterStretchesOverItsParent) {
    engine::Screen::SetResolution(1080, 2340);
    RectTransform* panel = MakeRect(canvas->GetTransform(), "Panel", Vector2(30, 40), Vector2(200, 200));
    // With anchors on the parent's corners, the offsets are the distances to its edges, so zero
    // offsets below mean the panel has exactly the parent's size.
    panel->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    panel->GetGameObject()->AddComponent<UIAdpaterSizeForHeight>();
    Frame();

    EXPECT_EQ(panel->GetOffsetMin(), Vector2(0, 0));
    EXPECT_EQ(panel->GetOffsetMax(), Vector2(0, 0));
    EXPECT_EQ(panel->GetSize(), RectTransform::Of(canvas->GetGameObject())->GetSize());
}

TEST_F(ViewToolsTest, AdapterReadsTheFittedDesignResolution) {
    // The fixture does not reset this static, so the test saves it and puts it back itself.
    const Vector2 previous = GameApp::referenceResolution;
    GameApp::referenceResolution = Vector2(1080.0f, 2235.9f);
    EXPECT_EQ(UIAdapter::ReferenceResolution(), Vector2(1080.0f, 2235.9f));
    GameApp::referenceResolution = previous;
}

TEST_F(ViewToolsTest, WidthScalerScalesOnceAndSwitchesItselfOff) {
    // Set before the frame in which the scaler runs, since that is when the factor is applied.
    UIWidthScaler::WidthScaleAll = 0.8f;
    GameObject* scaled = Child(canvas->GetTransform(), "Scaled");
    auto* scaler = scaled->AddComponent<UIWidthScaler>();
    GameObject* plain = Child(canvas->GetTransform(), "Plain");
    Frame();

    EXPECT_EQ(scaled->GetTransform()->GetLocalScale(), Vector3(0.8f, 0.8f, 0.8f));
    // Once disabled, the scaler leaves the scale alone in later frames.
    EXPECT_FALSE(scaler->IsEnabled());

    UIWidthScaler::WidthScaleAll = 1.0f;
    // Starting from 2 shows that the factor is assigned, not multiplied: with a factor of 1 the
    // result is 1, not 2.
    plain->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
    plain->AddComponent<UIWidthScaler>();
    Frame();
    EXPECT_EQ(plain->GetTransform()->GetLocalScale(), Vector3::One());
}

TEST_F(ViewToolsTest, GuideSwitchShowsAndHidesItsObject) {
    GameObject* guide = Child(canvas->GetTransform(), "Guide");
    auto* action = guide->AddComponent<GuiderAction>();

    action->SetState(false);
    EXPECT_FALSE(guide->IsActiveSelf());
    // This call reaches a component whose own object is inactive, so the switch cannot depend on
    // frame updates.
    action->SetState(true);
    EXPECT_TRUE(guide->IsActiveSelf());
}

TEST_F(ViewToolsTest, PressRelayRunsItsActionsOnDownAndUp) {
    auto* image = Make<engine::UIImage>(canvas->GetTransform(), "Skill", Vector2(), Vector2(200, 200));
    auto* relay = image->GetGameObject()->AddComponent<OnButtonPressed>();
    std::vector<std::string> calls;
    relay->pressAction = [&] { calls.push_back("press"); };
    relay->upAction = [&] { calls.push_back("up"); };

    Down(1, ScreenOf(Vector2()));
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"press"});
    Move(1, ScreenOf(Vector2(400, 0)));  // leaves the widget: nothing
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"press"});
    // The release lies outside the widget, yet the relay that took the press must still get it.
    Up(1, ScreenOf(Vector2(400, 0)));
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "up"}));

    // With both actions cleared, a tap must neither fail nor add to the two recorded calls.
    relay->pressAction = nullptr;
    relay->upAction = nullptr;
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace

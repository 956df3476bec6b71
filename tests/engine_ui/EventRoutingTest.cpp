// Pointer routing: the topmost raycast target under the pointer gets the press (canvases
// by sorting order, graphics by sibling order), blocking panels absorb it, masks clip
// what can be hit, drags bubble to the nearest drag handler, and a drag past the
// threshold goes to the scroll view instead of the button under the finger.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "tests/engine_ui/EventRecorder.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class EventRoutingTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
    }

    // An image that catches pointers and records its events.
    EventRecorder* Target(Transform* parent, const char* name, Vector2 position, Vector2 size) {
        Make<UIImage>(parent, name, position, size);
        auto* recorder = Find(name)->AddComponent<EventRecorder>();
        recorder->log = &log;
        return recorder;
    }
    static GameObject* Find(const char* name) { return GameObject::Find(name); }
    [[nodiscard]] bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    Canvas* canvas = nullptr;
    Log log;
};

TEST_F(EventRoutingTest, TopmostSiblingReceivesThePress) {
    Target(canvas->GetTransform(), "back", Vector2(), Vector2(400, 400));
    Target(canvas->GetTransform(), "front", Vector2(100, 0), Vector2(400, 400));
    Tap(1, ScreenOf(Vector2(150, 0)));  // both cover this point
    EXPECT_EQ(log, (Log{"front:enter", "front:down", "front:up", "front:click", "front:exit"}));
    log.clear();
    Tap(1, ScreenOf(Vector2(-150, 0)));  // only the back one
    EXPECT_TRUE(Logged("back:click"));
    EXPECT_FALSE(Logged("front:down"));
    log.clear();
    Find("back")->GetTransform()->SetAsLastSibling();
    Tap(1, ScreenOf(Vector2(150, 0)));
    EXPECT_TRUE(Logged("back:click"));
    EXPECT_FALSE(Logged("front:down"));
}

TEST_F(EventRoutingTest, HigherSortingOrderCanvasIsHitFirst) {
    Canvas* popup = MakeCanvas("Popup");
    popup->sortingOrder = 5;
    Target(popup->GetTransform(), "popupButton", Vector2(), Vector2(300, 300));
    // Made later on the lower canvas: later in creation order, but under the popup.
    Target(canvas->GetTransform(), "hudButton", Vector2(), Vector2(300, 300));
    Tap(1, ScreenOf(Vector2()));
    EXPECT_TRUE(Logged("popupButton:click"));
    EXPECT_FALSE(Logged("hudButton:down"));
}

TEST_F(EventRoutingTest, BlockingPanelAbsorbsAndNonTargetsLetThrough) {
    auto* button = Make<Button>(canvas->GetTransform(), "button", Vector2(), Vector2(200, 100));
    button->GetGameObject()->AddComponent<UIImage>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // A decoration that does not catch pointers lets the tap through.
    auto* decoration = Make<UIImage>(canvas->GetTransform(), "decoration", Vector2(), Vector2(1080, 1920));
    decoration->raycastTarget = false;
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(clicks, 1);

    // A full-screen panel that handles nothing still takes the tap away from the button.
    Make<UIImage>(canvas->GetTransform(), "blocker", Vector2(), Vector2(1080, 1920));
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(UISystem::Get().GetEventSystem().Raycast(ScreenOf(Vector2())).gameObject.Get() ==
                GameObject::Find("blocker"));

    GameObject::Find("blocker")->SetActive(false);
    Tap(1, ScreenOf(Vector2()));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, MaskClipsWhatCanBeHit) {
    RectTransform* viewport = MakeRect(canvas->GetTransform(), "viewport", Vector2(), Vector2(200, 200));
    viewport->GetGameObject()->AddComponent<RectMask>();
    Target(viewport, "row", Vector2(0, 150), Vector2(200, 200));  // half outside the viewport
    Tap(1, ScreenOf(Vector2(0, 80)));
    EXPECT_TRUE(Logged("row:click"));
    log.clear();
    Tap(1, ScreenOf(Vector2(0, 150)));  // on the row, but outside the mask
    EXPECT_TRUE(log.empty());
}

TEST_F(EventRoutingTest, PressBubblesToTheNearestHandlerAndCarriesPointerData) {
    EventRecorder* parent = Target(canvas->GetTransform(), "card", Vector2(), Vector2(400, 400));
    auto* icon = Make<UIImage>(parent->GetTransform(), "icon", Vector2(), Vector2(100, 100));
    (void)icon;
    Down(3, ScreenOf(Vector2(10, 10)));
    Frame();
    EXPECT_TRUE(Logged("card:down"));
    EXPECT_EQ(parent->lastPointerId, 3);
    EXPECT_EQ(parent->lastPressPosition, ScreenOf(Vector2(10, 10)));
    Up(3, ScreenOf(Vector2(10, 10)));
    Frame();
    EXPECT_TRUE(Logged("card:click"));
}

TEST_F(EventRoutingTest, EnterAndExitFollowTheMouse) {
    Target(canvas->GetTransform(), "left", Vector2(-200, 0), Vector2(200, 200));
    Target(canvas->GetTransform(), "right", Vector2(200, 0), Vector2(200, 200));
    Move(0, ScreenOf(Vector2(-200, 0)));
    Frame();
    Move(0, ScreenOf(Vector2(200, 0)));
    Frame();
    Move(0, ScreenOf(Vector2(0, 500)));
    Frame();
    EXPECT_EQ(log, (Log{"left:enter", "left:exit", "right:enter", "right:exit"}));
}

TEST_F(EventRoutingTest, DragPastThresholdGoesToTheScrollViewNotTheButton) {
    RectTransform* view = MakeRect(canvas->GetTransform(), "view", Vector2(), Vector2(600, 600));
    view->GetGameObject()->AddComponent<UIImage>();
    view->GetGameObject()->AddComponent<RectMask>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect(view, "content", Vector2(), Vector2(600, 2000));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    content->SetAnchoredPosition(Vector2());
    scroll->content = content;
    scroll->horizontal = false;
    auto* button = Make<Button>(content, "row", Vector2(0, -150), Vector2(600, 200));
    button->GetGameObject()->AddComponent<UIImage>();
    auto* rowRect = static_cast<RectTransform*>(button->GetTransform());
    rowRect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();

    const Vector2 start = ScreenOf(Vector2(0, 150));  // over the row
    // Below the threshold the press stays the button's.
    Down(1, start);
    Frame();
    Move(1, start + Vector2(0, 5));
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_TRUE(button->IsPressed());
    // Past it, the scroll view takes over: the button lets go, the content follows.
    for (int step = 1; step <= 6; ++step) {
        Move(1, start + Vector2(0, 5.0f + 40.0f * static_cast<float>(step)));
        Frame();
    }
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_FALSE(button->IsPressed());
    EXPECT_GT(content->GetAnchoredPosition().y, 100.0f);
    Up(1, start + Vector2(0, 245));
    Frame();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(clicks, 0);

    // Once the glide has stopped, a plain tap still clicks the row.
    Frame(300);
    EXPECT_EQ(scroll->GetVelocity(), Vector2());
    scroll->SetVerticalNormalizedPosition(1.0f);  // back to the top, where the row shows
    const auto rowCorners = rowRect->GetWorldCorners();
    Tap(1, Vector2((rowCorners[0].x + rowCorners[2].x) * 0.5f, (rowCorners[0].y + rowCorners[2].y) * 0.5f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, DragSequenceReachesTheNearestDragHandlerUpTheHierarchy) {
    EventRecorder* stick = Target(canvas->GetTransform(), "stick", Vector2(), Vector2(500, 500));
    Make<UIImage>(stick->GetTransform(), "knob", Vector2(), Vector2(100, 100));
    const Vector2 start = ScreenOf(Vector2());
    Down(1, start);
    Frame();
    Move(1, start + Vector2(30, 0));
    Frame();
    Move(1, start + Vector2(50, 10));
    Frame();
    Up(1, start + Vector2(50, 10));
    Frame();
    // The drag stayed on the pressed object, so lifting over it still clicks.
    EXPECT_EQ(log, (Log{"stick:enter", "stick:down", "stick:begin-drag", "stick:drag", "stick:drag",
                        "stick:up", "stick:click", "stick:end-drag", "stick:exit"}));
    EXPECT_EQ(stick->lastDelta, Vector2(20, 10));
}

class ThrowingHandler final : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(EventRoutingTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    EventRecorder* target = Target(canvas->GetTransform(), "target", Vector2(), Vector2(200, 200));
    target->GetGameObject()->AddComponent<ThrowingHandler>();
    LogCapture capture;
    Tap(1, ScreenOf(Vector2()));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "broken handler"));
    EXPECT_TRUE(Logged("target:down"));
    EXPECT_TRUE(Logged("target:click"));
}

}  // namespace
}  // namespace engine::testing

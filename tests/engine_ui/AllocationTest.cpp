// A still or scrolling screen costs no heap allocation per frame once it is up: fitting,
// layout, routing a dragging finger and drawing texts, images and masks all reuse their
// buffers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/render/SoftwareRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine_ui/UITestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace engine::testing {
namespace {

// Builds a masked scroll list of twenty rows plus an immediate-mode label, drags it with one
// finger and draws it frame after frame, counting heap allocations. Pointer routing and drawing
// are called directly on the UI system, so the frame lambda holds the whole cost being measured.
// The first 60 frames warm the buffers up, and the next 120 must allocate nothing.
class Readout final : public GuiBehaviour {
protected:
    void OnGUI() override { Gui::Label(Rect(0, 0, 400, 40), "(60 fps)"); }
};

class UIAllocation : public UITest {};

TEST_F(UIAllocation, SteadyFramesOfLayoutRoutingAndDrawingAllocateNothing) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = MakeRect(canvas->GetTransform(), "view", Vector2(), Vector2(600, 800));
    view->GetGameObject()->AddComponent<UIImage>();
    view->GetGameObject()->AddComponent<RectMask>();
    auto* scroll = view->GetGameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect(view, "content", Vector2(), Vector2(600, 2400));
    content->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->GetGameObject()->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    scroll->content = content;
    scroll->horizontal = false;
    for (int i = 0; i < 20; ++i) {
        auto* row = Make<Button>(content, "row", Vector2(), Vector2(600, 110));
        row->GetGameObject()->AddComponent<UIImage>();
        Make<Text>(row->GetTransform(), "Text", Vector2(), Vector2(560, 100))
            ->SetText("Row <color=#00ff00>" + std::to_string(i) + "</color>");
    }
    GameObject::Create("FPS")->AddComponent<Readout>();
    SoftwareRenderDevice device(1080, 1920);
    UISystem& ui = UISystem::Get();

    // The first sample presses at the centre of the view; later ones hold, so the whole run is a
    // single drag.
    std::array<PointerSample, 1> finger{PointerSample{1, ScreenOf(Vector2()), PointerPhase::Pressed}};
    const auto frame = [&](int i) {
        ui.ProcessPointers(finger);
        device.Clear(Color::Black());
        ui.Draw(device);
        // A triangle wave: i = 0 to 19 climbs from 0 to 152, i = 20 to 39 falls from 160 to 8. The
        // finger thus keeps moving without leaving the view.
        const float offset = static_cast<float>(i % 40 < 20 ? i % 20 : 20 - i % 20) * 8.0f;
        finger[0] = {1, ScreenOf(Vector2(0, offset)), PointerPhase::Held};
    };
    for (int i = 0; i < 60; ++i) frame(i);  // buffers grow, the drag begins
    const testsupport::AllocationWindow counted;
    for (int i = 60; i < 180; ++i) frame(i);
    EXPECT_EQ(counted.Count(), 0);
    // Proves that the finger was really dragging, so the zero was not measured on an idle list.
    EXPECT_TRUE(scroll->IsDragging());
}

}  // namespace
}  // namespace engine::testing

// The render pass: which renderers each camera draws and in what order, clearing per
// camera, overlays after the world, and a failing renderer that costs only itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "tests/engine_render/RenderFixture.h"

namespace engine::testing {
namespace {

// Runs whole frames of the render pipeline on a software device and judges them by two kinds of
// evidence: the names left in this list and pixels read back afterwards. Note renderers and the
// overlay callbacks append to the same list, so its order is the order of drawing across both.
// Frames only ever append, so the list is emptied before each test and again wherever a test
// renders a second frame. Tests that check pixels of the screen build their own device, because
// the shared helper drops its device on return.
std::vector<std::string> g_drawn;

// Notes its name when drawn, or throws when told to.
class NoteRenderer final : public Renderer {
public:
    void Draw(const RenderContext& context) override {
        // Throws before the name is noted, so a failing renderer leaves no entry in the list.
        if (fail) throw std::runtime_error("broken sprite");
        // The camera is part of the entry, so a renderer drawn by the wrong camera shows up as a
        // different string.
        g_drawn.push_back(GetName() + "@" + context.camera.GetName());
    }
    bool fail = false;
};

class RenderPass : public RenderTest {
protected:
    void SetUp() override {
        // The base set-up resets the engine and with it the world; the list is a plain global
        // which that does not touch, so it needs its own clear.
        RenderTest::SetUp();
        g_drawn.clear();
    }
    void Render() {
        // A tenth of the fixture's 1080 by 1920 screen, so the picture keeps its proportions while
        // there are far fewer pixels to fill.
        SoftwareRenderDevice device(108, 192);
        RenderPipeline::RenderFrame(device);
    }
};

TEST_F(RenderPass, FartherRenderersDrawFirstUnlessSortingOrderSaysOtherwise) {
    MakeMainCamera();
    // Created in neither depth order: the camera stands at z -18, so these are 10, 38 and 23 units
    // ahead of it along z. Drawing in creation order, or in its reverse, would fail.
    MakeRenderer<NoteRenderer>("near", Vector3(0, 0, -8));
    MakeRenderer<NoteRenderer>("far", Vector3(0, 0, 20));
    MakeRenderer<NoteRenderer>("middle", Vector3(1, 0, 5));
    Render();
    EXPECT_EQ(g_drawn,
              (std::vector<std::string>{"far@Main Camera", "middle@Main Camera", "near@Main Camera"}));

    g_drawn.clear();
    // The first three renderers are still in the world, so this frame draws five. Depth alone
    // would put "ground" (z -10) last and "label" (z 30) first; their sorting orders must turn
    // both round.
    Renderer* background = MakeRenderer<NoteRenderer>("ground", Vector3(0, 0, -10));
    background->sortingOrder = -1;
    Renderer* hud = MakeRenderer<NoteRenderer>("label", Vector3(0, 0, 30));
    hud->sortingOrder = 1;
    Render();
    EXPECT_EQ(g_drawn,
              (std::vector<std::string>{"ground@Main Camera", "far@Main Camera", "middle@Main Camera",
                                        "near@Main Camera", "label@Main Camera"}));
}

TEST_F(RenderPass, EqualDepthsKeepCreationOrder) {
    MakeMainCamera();
    MakeRenderer<NoteRenderer>("first", Vector3(0, 0, 0));
    MakeRenderer<NoteRenderer>("second", Vector3(0, 0, 0));
    MakeRenderer<NoteRenderer>("third", Vector3(0, 0, 0));
    Render();
    EXPECT_EQ(g_drawn,
              (std::vector<std::string>{"first@Main Camera", "second@Main Camera", "third@Main Camera"}));
}

// A crowd (more than a few renderers sort another way than a handful): sorting orders of
// both signs and the extremes, depths of both signs, many ties between renderers side by
// side, all drawn as a stable sort by order, then farther first, puts them.
TEST_F(RenderPass, ACrowdDrawsInOrderThenFartherFirstWithTiesInCreationOrder) {
    Camera* camera = MakeMainCamera();
    // The two extremes catch a comparison made by subtracting one order from the other, which
    // would overflow.
    const int orders[] = {0, 0, 0, -3, 2, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                          0, 1};
    std::vector<Renderer*> created;
    for (int i = 0; i < 150; ++i) {
        const float side = static_cast<float>(i % 3) - 1.0f;  // the same depth three times over
        const float ahead = static_cast<float>((i / 3) % 9) * 2.5f - 25.0f;  // some behind the camera
        Renderer* renderer = MakeRenderer<NoteRenderer>("r" + std::to_string(i), Vector3(side, 0, ahead));
        // 7 and 10 share no factor, so every ten renderers in a row use each table entry once, in
        // shuffled order. Renderers 3, 4 and 5 pick entries 1, 8 and 5, all order 0, and share z
        // -22.5: a full tie between neighbours.
        renderer->sortingOrder = orders[(i * 7) % 10];
        created.push_back(renderer);
    }
    // Uses the size of the device in Render, so the expected depths come from a projection of the
    // same shape as the frame's.
    const CameraProjection projection = camera->GetProjectionFor(108, 192);
    std::vector<Renderer*> expected = created;
    // The input is in creation order and the sort is stable, which is what makes creation order
    // the expected answer for ties.
    std::stable_sort(expected.begin(), expected.end(), [&](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetSortDepth(projection) > b->GetSortDepth(projection);
    });
    std::vector<std::string> expectedNames;
    for (const Renderer* renderer : expected) expectedNames.push_back(renderer->GetName() + "@Main Camera");
    Render();
    EXPECT_EQ(g_drawn, expectedNames);
}

TEST_F(RenderPass, CamerasDrawOnlyTheLayersTheySeeAndSkipHiddenRenderers) {
    Camera* main = MakeMainCamera();
    // The two masks are complements: this camera sees every layer but 5, the other one only layer
    // 5, so each renderer can belong to just one of them.
    main->cullingMask = ~(1 << 5);
    main->depth = 0;
    Camera* ui = GameObject::Create("UI Camera")->AddComponent<Camera>();
    ui->cullingMask = 1 << 5;
    ui->depth = 1;
    ui->clearFlags = CameraClearFlags::Depth;
    MakeRenderer<NoteRenderer>("monster", Vector3(0, 0, 0));
    Renderer* bar = MakeRenderer<NoteRenderer>("bar", Vector3(0, 0, 0));
    bar->GetGameObject()->SetLayer(5);
    // One renderer is switched off itself, the other through its object. Both stay on the layer
    // "monster" is drawn from, so only their state can keep them out.
    Renderer* disabled = MakeRenderer<NoteRenderer>("disabled", Vector3(0, 0, 0));
    disabled->SetEnabled(false);
    Renderer* hidden = MakeRenderer<NoteRenderer>("hidden", Vector3(0, 0, 0));
    hidden->GetGameObject()->SetActive(false);
    Render();
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"monster@Main Camera", "bar@UI Camera"}));
}

TEST_F(RenderPass, AFailingRendererIsLoggedAndTheFrameGoesOn) {
    MakeMainCamera();
    // Farther away than "fine", so it is drawn first; if its exception ended the pass, "fine"
    // would be missing from the list.
    MakeRenderer<NoteRenderer>("broken", Vector3(0, 0, 10))->fail = true;
    MakeRenderer<NoteRenderer>("fine", Vector3(0, 0, 0));
    LogCapture capture;
    Render();
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"fine@Main Camera"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "broken sprite"));
    // The log must also name the renderer, in quotes, and not just repeat the exception's text.
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "\"broken\""));
}

TEST_F(RenderPass, EachCameraClearsOnlyItsViewport) {
    // Same size as the device below, so the viewports meet at x = 50: pixel 10 lies in the left
    // one and pixel 90 in the right one.
    SetScreenSize(100, 200);
    Camera* left = MakeMainCamera();
    left->rect = Rect(0, 0, 0.5f, 1);
    left->backgroundColor = Color::Red();
    Camera* right = GameObject::Create("Right")->AddComponent<Camera>();
    right->rect = Rect(0.5f, 0, 0.5f, 1);
    right->clearFlags = CameraClearFlags::SolidColor;
    right->backgroundColor = Color(0, 0, 1, 0.25f);  // the screen stays opaque
    Camera* overlay = GameObject::Create("Overlay")->AddComponent<Camera>();
    // This camera clears no colour, so the red and blue halves must survive it.
    overlay->clearFlags = CameraClearFlags::Depth;
    overlay->depth = 5;
    SoftwareRenderDevice device(100, 200);
    RenderPipeline::RenderFrame(device);
    EXPECT_EQ(device.GetImage().GetPixel(10, 100), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(device.GetImage().GetPixel(90, 100), (Color32{0, 0, 255, 255}));
}

// A frame never shows the last one's pixels: what the screen cameras leave is black, and
// a camera that clears the whole screen leaves nothing.
TEST_F(RenderPass, PixelsNoScreenCameraClearsAreBlackNotLeftovers) {
    constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255};
    struct Case {
        const char* name;
        Rect rect;
        CameraClearFlags clear;
        Color32 left, right;  // pixels (10, 100) and (90, 100); the top row as the right
    };
    // In the third case 0.99 of 200 rows is 198, so rows 0 to 197 turn red and the top row, 199,
    // must be black. The Skybox flag is expected to fill with the background colour just as
    // SolidColor does.
    const Case cases[] = {
        {"whole screen cleared", Rect(0, 0, 1, 1), CameraClearFlags::SolidColor, kRed, kRed},
        {"right half cleared", Rect(0.5f, 0, 0.5f, 1), CameraClearFlags::SolidColor, kBlack, kRed},
        {"a bit short of the top", Rect(0, 0, 1, 0.99f), CameraClearFlags::Skybox, kRed, kRed},
        {"nothing cleared", Rect(0, 0, 1, 1), CameraClearFlags::Depth, kBlack, kBlack},
    };
    SetScreenSize(100, 200);
    Camera* camera = MakeMainCamera();
    camera->backgroundColor = Color::Red();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->rect = c.rect;
        camera->clearFlags = c.clear;
        SoftwareRenderDevice device(100, 200);
        // Green is neither a clear colour nor the expected black, so a leftover pixel cannot pass
        // for a right one.
        device.Clear(Color::Green());  // the last frame
        RenderPipeline::RenderFrame(device);
        EXPECT_EQ(device.GetImage().GetPixel(10, 100), c.left);
        EXPECT_EQ(device.GetImage().GetPixel(90, 100), c.right);
        EXPECT_EQ(device.GetImage().GetPixel(90, 199), c.rect.height < 1 ? kBlack : c.right);
    }
}

TEST_F(RenderPass, TargetCamerasFillTheirTextureBeforeTheScreenIsDrawn) {
    MakeMainCamera();
    Camera* model = GameObject::Create("Model Camera")->AddComponent<Camera>();
    model->targetTexture = RenderTexture::Create(32, 32);
    model->clearFlags = CameraClearFlags::SolidColor;
    model->backgroundColor = Color(0, 0, 0, 0);
    model->cullingMask = 1 << 8;
    // Among screen cameras a higher depth draws later; a camera with a target must come before
    // them despite it.
    model->depth = 100;
    model->GetTransform()->SetPosition(Vector3(100, 0, -5));
    ShapeRenderer* hero = MakeRenderer<ShapeRenderer>("hero", Vector3(100, 0, 0));
    hero->GetGameObject()->SetLayer(8);
    hero->color = Color::Green();
    int seenDuringScreen = 0;
    const int id =
        RenderPipeline::AddCameraOverlay([&](RenderDevice&, const Camera& camera, const CameraProjection&) {
            // The callback is not tied to one camera, so others are passed over. The final count
            // of 1 then shows both that the main camera's overlay ran once and that the texture
            // was ready by then.
            if (&camera != Camera::Main()) return;
            // The model's picture is complete by the time the screen cameras draw.
            if (model->targetTexture->GetImage().GetPixel(16, 16) == Color32{0, 255, 0, 255})
                ++seenDuringScreen;
        });
    Render();
    // The callback holds references to locals of this test, so it must be gone before they are.
    RenderPipeline::RemoveOverlay(id);
    EXPECT_EQ(seenDuringScreen, 1);
    // The corner lies outside the hero and keeps the clear colour's zero alpha, whereas the screen
    // is made opaque.
    EXPECT_EQ(model->targetTexture->GetImage().GetPixel(0, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(RenderPass, OverlaysDrawAfterTheWorldInOrderUntilRemoved) {
    MakeMainCamera();
    MakeRenderer<NoteRenderer>("world", Vector3(0, 0, 0));
    // Registered in the reverse of the expected order, so that the order values (-5, 0, 1), not
    // the sequence of calls, must decide.
    const int late = RenderPipeline::AddScreenOverlay([](RenderDevice&) { g_drawn.push_back("screen"); }, 1);
    const int first = RenderPipeline::AddCameraOverlay(
        [](RenderDevice&, const Camera&, const CameraProjection&) { g_drawn.push_back("canvas-b"); }, 0);
    const int early = RenderPipeline::AddCameraOverlay(
        [](RenderDevice&, const Camera&, const CameraProjection&) { g_drawn.push_back("canvas-a"); }, -5);
    Render();
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"world@Main Camera", "canvas-a", "canvas-b", "screen"}));
    // The second frame then shows that each id removed its own overlay, for camera and screen
    // overlays alike.
    for (int id : {late, first, early}) RenderPipeline::RemoveOverlay(id);
    g_drawn.clear();
    Render();
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"world@Main Camera"}));
}

TEST_F(RenderPass, InstallAddsThePipelineOnce) {
    // The fixture has already installed the pipeline, so both calls here must find the existing
    // one.
    RenderPipeline& first = RenderPipeline::Install();
    EXPECT_EQ(&RenderPipeline::Install(), &first);
    SoftwareRenderDevice device(108, 192);
    first.SetDevice(&device);
    MakeMainCamera();
    MakeRenderer<NoteRenderer>("ticked", Vector3(0, 0, 0));
    // The frame is drawn by the engine's tick alone, through the device set above; nothing here
    // calls RenderFrame.
    Engine::Get().Tick();
    // The device is a local of this test, while the pipeline lives on until the fixture's reset,
    // so the pointer is taken back first.
    first.SetDevice(nullptr);
    EXPECT_EQ(g_drawn, (std::vector<std::string>{"ticked@Main Camera"}));
}

}  // namespace
}  // namespace engine::testing

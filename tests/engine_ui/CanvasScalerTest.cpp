// Fitting the 1080 x 1920 design to screens: scale factors and canvas sizes per match
// mode, and a camera canvas whose UI points line up with the main camera's view of an
// actor (a health bar over a monster).
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine_ui/UITestSupport.h"

namespace engine::testing {
namespace {

// Checks how a canvas is fitted to the screen, first by numbers and then through cameras. The
// first two tests change the resolution, have the UI system update its canvases, and read scale,
// size and world corners. The last one carries a point from the main camera's view to the UI
// camera's, hangs a bar above it and confirms the place by geometry, by hit test and by a pixel of
// a screenshot. Canvas figures are read only after UpdateCanvases, since no frame is stepped here.
struct ScalerRow {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expectedScale;
    Vector2 expectedCanvasSize;
};

class CanvasScalerTest : public UITest {};

TEST_F(CanvasScalerTest, ScaleFactorAndCanvasSizePerScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    // Two ratios decide each row: 1080 x 2400 gives 1 by width and 1.25 by height. Match 0 takes
    // the width, 1 the height, and 0.5 their geometric mean, sqrt(1 * 1.25) = 1.118034. Expand
    // takes the smaller ratio and Shrink the larger. The canvas size is the screen divided by the
    // scale, as in 2400 / 1.25 = 1920.
    const ScalerRow rows[] = {
        {1080, 1920, Mode::MatchWidthOrHeight, 0.0f, 1.0f, {1080, 1920}},
        {1080, 1920, Mode::MatchWidthOrHeight, 1.0f, 1.0f, {1080, 1920}},
        {1080, 1920, Mode::Expand, 0.0f, 1.0f, {1080, 1920}},
        {1080, 2400, Mode::MatchWidthOrHeight, 0.0f, 1.0f, {1080, 2400}},
        {1080, 2400, Mode::MatchWidthOrHeight, 1.0f, 1.25f, {864, 1920}},
        {1080, 2400, Mode::MatchWidthOrHeight, 0.5f, 1.118034f, {965.9834f, 2146.6299f}},
        {1080, 2400, Mode::Expand, 0.0f, 1.0f, {1080, 2400}},
        {1080, 2400, Mode::Shrink, 0.0f, 1.25f, {864, 1920}},
        {1536, 2048, Mode::MatchWidthOrHeight, 0.0f, 1.4222222f, {1080, 1440}},
        {1536, 2048, Mode::MatchWidthOrHeight, 1.0f, 1.0666667f, {1440, 1920}},
        {1536, 2048, Mode::Expand, 0.0f, 1.0666667f, {1440, 1920}},
        {1536, 2048, Mode::Shrink, 0.0f, 1.4222222f, {1080, 1440}},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->GetGameObject()->GetComponent<CanvasScaler>();
    for (const ScalerRow& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.width << "x" << row.height << " mode "
                                          << static_cast<int>(row.mode) << " match " << row.match);
        // One canvas serves all rows, so each row sets resolution, mode and match anew, even where
        // the mode does not use the match value.
        Screen::SetResolution(row.width, row.height);
        scaler->screenMatchMode = row.mode;
        scaler->matchWidthOrHeight = row.match;
        UISystem::Get().UpdateCanvases();
        EXPECT_NEAR(canvas->GetScaleFactor(), row.expectedScale, 1e-4f);
        const Vector2 size = canvas->GetRectTransform().GetSize();
        EXPECT_NEAR(size.x, row.expectedCanvasSize.x, 0.01f);
        EXPECT_NEAR(size.y, row.expectedCanvasSize.y, 0.01f);
        // The canvas covers the screen exactly.
        const auto corners = canvas->GetRectTransform().GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right. World units are screen pixels in
        // this canvas mode.
        EXPECT_NEAR(corners[0].x, 0.0f, 0.01f);
        EXPECT_NEAR(corners[0].y, 0.0f, 0.01f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(row.width), 0.05f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(row.height), 0.05f);
    }
}

TEST_F(CanvasScalerTest, AnchoredWidgetsKeepTheirEdgeOnEveryScreen) {
    Canvas* canvas = MakeCanvas();
    // Once the anchors span the parent's width, the size's x is a difference from that width, so 0
    // means exactly as wide as the canvas.
    RectTransform* topBar = MakeRect(canvas->GetTransform(), "top", Vector2(0, 0), Vector2(0, 100));
    topBar->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    topBar->SetPivot(Vector2(0.5f, 1));
    for (const auto& [width, height] :
         {std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        Screen::SetResolution(width, height);
        UISystem::Get().UpdateCanvases();
        const float scale = canvas->GetScaleFactor();
        const auto corners = topBar->GetWorldCorners();
        EXPECT_NEAR(corners[1].y, static_cast<float>(height), 0.05f);  // top edge on the screen's top
        // The height is fixed in canvas units, so on screen it follows the scale, while the width
        // follows the screen itself.
        EXPECT_NEAR(corners[1].y - corners[0].y, 100.0f * scale, 0.05f);
        EXPECT_NEAR(corners[2].x - corners[1].x, static_cast<float>(width), 0.05f);
    }
}

TEST_F(CanvasScalerTest, BarOverAnActorLinesUpThroughMainAndUiCameras) {
    GameObject* mainObject = GameObject::Create("Main Camera");
    mainObject->SetTag(Camera::kMainCameraTag);
    mainObject->GetTransform()->SetPosition(Vector3(0, 12.7f, -18));
    mainObject->GetTransform()->SetEulerAngles(Vector3(40, 0, 0));
    Camera* mainCamera = mainObject->AddComponent<Camera>();

    GameObject* uiObject = GameObject::Create("UICamera");
    // Far to the side of the main camera, so the bar and the actor lie in quite different parts of
    // the world and can meet only on the screen.
    uiObject->GetTransform()->SetPosition(Vector3(500, 0, 0));
    Camera* uiCamera = uiObject->AddComponent<Camera>();
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 9.6f;
    uiCamera->depth = 1;

    Canvas* canvas = MakeCanvas();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
    canvas->planeDistance = 50;
    UISystem::Get().UpdateCanvases();
    ASSERT_TRUE(canvas->UsesCamera());
    // 1920 canvas units span the camera's 19.2 world units.
    EXPECT_NEAR(canvas->GetRectTransform().GetLossyScale().x, 0.01f, 1e-6f);

    RectTransform* bar = MakeRect(canvas->GetTransform(), "UI_Blood_Enemy", Vector2(), Vector2(200, 20));
    const Vector3 actor(2.5f, 0.75f, 6);
    // The way goes from the actor's world position to a pixel through the main camera, then from
    // that pixel to a world position through the UI camera. The size given to GetProjectionFor has
    // to be the one the pixel was computed for.
    const Vector2 actorOnScreen = RectTransformUtility::WorldToScreenPoint(*mainCamera, actor);
    // The z of 0 does no harm to the screen place: an orthographic view has the same x and y at
    // every distance.
    const Vector3 screenPoint(actorOnScreen.x, actorOnScreen.y, 0);
    bar->SetPosition(uiCamera->GetProjectionFor(1080, 1920).ScreenToWorldPoint(screenPoint));
    // At 1080 x 1920 one canvas unit is one pixel, so the bar's centre must come out 40 pixels
    // above the actor.
    bar->SetAnchoredPosition(bar->GetAnchoredPosition() + Vector2(0, 40));  // "height" above the actor

    const auto corners = bar->GetWorldCorners();
    const Vector2 barCentre = canvas->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
    EXPECT_NEAR(barCentre.x, actorOnScreen.x, 0.01f);
    EXPECT_NEAR(barCentre.y, actorOnScreen.y + 40.0f, 0.01f);
    // The bar is 200 x 20 around a centre 40 up, so it covers 100 to each side and heights 30 to
    // 50. (90, 45) is inside, and (110, 40) is past its right end.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*bar, actorOnScreen + Vector2(90, 45)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*bar, actorOnScreen + Vector2(110, 40)));

    // Drawn by the render pass after the UI camera's own view: the bar shows over the actor.
    bar->GetGameObject()->AddComponent<UIImage>()->color = Color(1, 0, 0, 1);
    // Clears depth but keeps the colours, so the main camera's picture stays beneath the UI.
    uiCamera->clearFlags = CameraClearFlags::Depth;
    const engine::Image shot = Screenshot::Capture();
    const Color32 onBar =
        shot.GetPixel(static_cast<int>(actorOnScreen.x), static_cast<int>(actorOnScreen.y + 40.0f));
    EXPECT_EQ(onBar, (Color32{255, 0, 0, 255}));
    // 60 up is 10 pixels above the bar's top edge at 50, so red here would mean a bar too tall or
    // misplaced.
    const Color32 offBar =
        shot.GetPixel(static_cast<int>(actorOnScreen.x), static_cast<int>(actorOnScreen.y + 60.0f));
    EXPECT_NE(offBar, (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::testing

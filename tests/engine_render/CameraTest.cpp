// The camera component: which camera is the main one, how big its view is on the screen
// or its render texture, which layers it sees, and that its conversions follow its
// transform.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "tests/engine_render/RenderFixture.h"

namespace engine::testing {
namespace {

using CameraComponent = RenderTest;

// Being main takes three things at once: the tag, an enabled component and an active game object.
// An untagged camera is never used as a fallback, so the lookup gives null when any of the three
// is lacking, and null again once the object is destroyed.
TEST_F(CameraComponent, MainIsTheEnabledCameraTaggedMainCamera) {
    GameObject* other = GameObject::Create("UI Camera");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);

    Camera* main = MakeMainCamera();
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->SetEnabled(true);
    main->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    main->GetGameObject()->SetActive(true);
    EXPECT_EQ(Camera::Main(), main);
    Object::DestroyImmediate(main->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraComponent, PixelSizeFollowsViewportRectAndTarget) {
    Camera* camera = MakeMainCamera();
    EXPECT_EQ(camera->GetPixelWidth(), 1080);
    EXPECT_EQ(camera->GetPixelHeight(), 1920);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1080.0f / 1920.0f);

    // The rect holds fractions of the 1080 x 1920 screen: x 0.5 * 1080 = 540, y 0.25 * 1920 = 480,
    // width 540 and height 0.5 * 1920 = 960.
    camera->rect = Rect(0.5f, 0.25f, 0.5f, 0.5f);
    EXPECT_EQ(camera->GetPixelRect(), Rect(540, 480, 540, 960));
    // The left edge lies at 810, so only 270 of the 540 pixels asked for remain before the edge at
    // 1080.
    camera->rect = Rect(0.75f, 0, 0.5f, 1);  // leaves the screen: clipped
    EXPECT_EQ(camera->GetPixelWidth(), 270);

    camera->rect = Rect(0, 0, 1, 1);
    camera->targetTexture = RenderTexture::Create(256, 128);
    EXPECT_EQ(camera->GetPixelWidth(), 256);
    EXPECT_EQ(camera->GetPixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    // A set aspect wins over the one worked out from the pixel size, and holds until ResetAspect
    // brings back 256 / 128 = 2.
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
}

TEST_F(CameraComponent, ConversionsFollowTheTransform) {
    Camera* camera = MakeMainCamera();
    const double pitch = 40.0 * 3.14159265358979323846 / 180.0;
    // Where the view axis meets the ground for a camera 12.7 up at z -18, pitched down 40 degrees:
    // 12.7 / tan 40 is about 15.135, so z is about -2.865. That point must land in the middle of
    // the screen, with z as its distance along the axis, 12.7 / sin 40 or about 19.76.
    const float groundZ = static_cast<float>(-18.0 + 12.7 / std::tan(pitch));
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(0, 0, groundZ));
    EXPECT_NEAR(centre.x, 540, 0.01);
    EXPECT_NEAR(centre.y, 960, 0.01);
    EXPECT_NEAR(centre.z, 12.7 / std::sin(pitch), 1e-3);

    // The rig moves forward: the same ground point slides down the screen.
    camera->GetTransform()->SetPosition(Vector3(0, 12.7f, -16));
    EXPECT_LT(camera->WorldToScreenPoint(Vector3(0, 0, groundZ)).y, 960);

    const Vector3 viewport = camera->ScreenToViewportPoint(Vector3(270, 480, 5));
    EXPECT_NEAR(viewport.x, 0.25, 1e-6);
    EXPECT_NEAR(viewport.y, 0.25, 1e-6);
    // Only through the middle of the viewport does depth along the view axis equal straight-line
    // distance, which is why the length can be compared with 10 directly.
    const Vector3 world = camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 10));
    EXPECT_NEAR((world - camera->GetTransform()->GetPosition()).Magnitude(), 10, 1e-4);
}

TEST_F(CameraComponent, CullingMaskSelectsLayers) {
    Camera* camera = MakeMainCamera();
    EXPECT_TRUE(camera->SeesLayer(0));
    EXPECT_TRUE(camera->SeesLayer(31));
    // One bit per layer, so this mask leaves layer 5 alone visible. Layers -1 and 32 have no bit
    // in a 32-bit mask and must come back as not seen.
    camera->cullingMask = 1 << 5;
    EXPECT_TRUE(camera->SeesLayer(5));
    EXPECT_FALSE(camera->SeesLayer(0));
    EXPECT_FALSE(camera->SeesLayer(-1));
    EXPECT_FALSE(camera->SeesLayer(32));
}

TEST_F(CameraComponent, TargetCamerasComeFirstThenByDepth) {
    // The cameras are created out of the expected order, and the one with a target gets the
    // greatest depth. Depth alone would give main, ui, model; the render texture has to outrank it
    // to put model first.
    Camera* ui = GameObject::Create("UI")->AddComponent<Camera>();
    ui->depth = 10;
    Camera* main = MakeMainCamera();
    main->depth = -1;
    Camera* model = GameObject::Create("Model")->AddComponent<Camera>();
    model->depth = 50;
    model->targetTexture = RenderTexture::Create(64, 64);
    const std::vector<Camera*> expected = {model, main, ui};
    EXPECT_EQ(Camera::AllCameras(), expected);
}

TEST_F(CameraComponent, FieldsLoadFromADocument) {
    // None of the fields loaded here refers to another object, so resolving to null is enough.
    struct NoReferences final : FieldLoadContext {
        Object* ResolveReference(const nlohmann::json&) override { return nullptr; }
    } context;
    Camera* camera = GameObject::Create("UI Camera")->AddComponent<Camera>();
    // The rect is read from four numbers, the clear flags from the enumerator's name, and the mask
    // as a plain integer.
    const auto fields = nlohmann::json::parse(R"({"orthographic": true, "orthographicSize": 9.6,
        "rect": [0, 0.5, 1, 0.5], "depth": 3, "clearFlags": "Depth", "cullingMask": 32})");
    EXPECT_TRUE(TypeRegistry::LoadFields(*camera, fields, context, "test"));
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.6f);
    EXPECT_EQ(camera->rect, Rect(0, 0.5f, 1, 0.5f));
    EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(camera->cullingMask, 32);

    LogCapture capture;
    // Two numbers cannot fill a rect, so the load reports failure and must not leave a
    // half-written value behind.
    EXPECT_FALSE(
        TypeRegistry::LoadFields(*camera, nlohmann::json::parse(R"({"rect": [1, 2]})"), context, "test"));
    EXPECT_EQ(camera->rect, Rect(0, 0.5f, 1, 0.5f));  // left as it was
}

TEST_F(CameraComponent, ClonesKeepTheirTargetTexture) {
    Camera* model = GameObject::Create("Model Camera")->AddComponent<Camera>();
    model->targetTexture = RenderTexture::Create(32, 32);
    model->fieldOfView = 30;
    Camera* copy = Object::Instantiate(model->GetGameObject())->GetComponent<Camera>();
    ASSERT_NE(copy, nullptr);
    // The clone has to draw into the very texture its original uses, not into a new one of the
    // same size.
    EXPECT_EQ(copy->targetTexture, model->targetTexture);
    EXPECT_FLOAT_EQ(copy->fieldOfView, 30);
}

}  // namespace
}  // namespace engine::testing

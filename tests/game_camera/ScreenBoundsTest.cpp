// The play area's corner markers and the two on-screen tests. The cameras here are
// orthographic on a 128 x 256 screen, so world units and pixels convert exactly: the
// main camera shows x in [-4, 4] and y in [-8, 8], 16 pixels a unit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"
#include "game/CameraFollow.h"
#include "game/UISCamera.h"

using namespace engine;

namespace {

// Resets the shared engine before and after each test, so that cameras and other objects from one
// test cannot be found by the next.
class ScreenBounds : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        Screen::SetResolution(128, 256);
    }
    void TearDown() override { Engine::Get().Reset(); }

    // The main flag sets the tag that marks the main camera; a camera made without it must be
    // handed to its user directly.
    static Camera* MakeOrthoCamera(const char* name, bool main, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        if (main) object->SetTag(Camera::kMainCameraTag);
        object->GetTransform()->SetPosition(position);
        Camera* camera = object->AddComponent<Camera>();
        camera->orthographic = true;
        // This is half the height of the view: 2 * 8 = 16 units over 256 pixels gives 16 pixels a
        // unit, and 128 pixels of width then cover 8 units.
        camera->orthographicSize = 8.0f;
        return camera;
    }
};

TEST_F(ScreenBounds, AdjustPlacesHiddenMarkersAtTheViewCornersAndReusesThem) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->AddComponent<CameraFollow>();
    Camera* camera = MakeOrthoCamera("Main Camera", true, Vector3(0, 10, 0));
    // Passing true keeps the world position, so the camera stays at y = 10 under the rig.
    camera->GetTransform()->SetParent(rig->GetTransform(), true);
    auto* adjust = camera->GetGameObject()->AddComponent<CameraAdjust>();

    ASSERT_EQ(adjust->Adjust(), adjust);
    ASSERT_NE(adjust->RightTop(), nullptr);
    ASSERT_NE(adjust->LeftBottom(), nullptr);
    EXPECT_EQ(adjust->MCamera(), camera);
    EXPECT_EQ(adjust->RightTop()->GetGameObject()->GetName(), "RightTop");
    EXPECT_EQ(adjust->LeftBottom()->GetGameObject()->GetName(), "LeftBottom");
    EXPECT_FALSE(adjust->RightTop()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(adjust->LeftBottom()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(adjust->RightTop()->GetParent(), camera->GetTransform());

    // The camera stands at y = 10 and sees 8 units up and down, so the markers' heights are 10 + 8
    // = 18 and 10 - 8 = 2; x is half the view's width, 4, to either side.
    const Vector3 rightTop = adjust->RightTop()->GetPosition();
    const Vector3 leftBottom = adjust->LeftBottom()->GetPosition();
    EXPECT_NEAR(rightTop.x, 4.0f, 1e-4f);
    EXPECT_NEAR(rightTop.y, 18.0f, 1e-4f);
    EXPECT_NEAR(rightTop.z, 24.0f, 1e-4f);
    EXPECT_NEAR(leftBottom.x, -4.0f, 1e-4f);
    EXPECT_NEAR(leftBottom.y, 2.0f, 1e-4f);
    EXPECT_NEAR(leftBottom.z, 8.0f, 1e-4f);
    EXPECT_NEAR(adjust->worldScreenHeiht, 16.0f, 1e-4f);

    // Markers ride with the rig, and a second Adjust moves the same two.
    Transform* first = adjust->RightTop();
    // The rig moves from z = 0 to 40, so the marker goes from 24 to 64 with no call to Adjust,
    // because it is a descendant of the rig.
    rig->GetTransform()->SetPosition(Vector3(0, 0, 40));
    EXPECT_NEAR(adjust->RightTop()->GetPosition().z, 64.0f, 1e-4f);
    adjust->Adjust();
    EXPECT_EQ(adjust->RightTop(), first);
    // Two children after two calls: the second call added no further markers.
    EXPECT_EQ(camera->GetTransform()->GetChildCount(), 2);
}

TEST_F(ScreenBounds, WakeUpSetsInstanceAndPlacesMarkersOnlyWhenAsked) {
    Camera* camera = MakeOrthoCamera("Main Camera", true, Vector3(0, 0, 0));
    for (const bool onAwake : {false, true}) {
        GameObject* holder = GameObject::Create(onAwake ? "placed" : "not placed");
        // Inactive while it is put together, so that isOnAwake is already set when SetActive(true)
        // wakes the component. Added to an active object, it would wake with the default value.
        holder->SetActive(false);
        holder->GetTransform()->SetParent(camera->GetTransform(), false);
        auto* adjust = holder->AddComponent<CameraAdjust>();
        holder->AddComponent<Camera>()->orthographic = true;
        adjust->isOnAwake = onAwake;
        holder->SetActive(true);

        // On the second pass the first holder still exists, so this also shows that the component
        // woken last takes over Instance.
        EXPECT_EQ(CameraAdjust::Instance.Get().Get(), adjust);
        EXPECT_EQ(adjust->RightTop() != nullptr, onAwake);
        EXPECT_EQ(adjust->LeftBottom() != nullptr, onAwake);
    }
}

// The margins are pixels added to the screen's edges: a point is inside when left < x < 128 +
// right and below < y < 256 + up. A positive left or below shrinks the area, while a positive
// right or up widens it.
struct InCameraCase {
    const char* what;
    Vector3 world;  // main camera at the origin: 16 pixels a unit, centre (64, 128)
    float left, right, up, below;
    bool inside;
};

TEST_F(ScreenBounds, InCameraHoldsTheScreenPointStrictlyInsideTheMargins) {
    MakeOrthoCamera("Main Camera", true, Vector3(0, 0, 0));
    auto* ctrl = GameObject::Create("CameraCtrl")->AddComponent<CameraCtrl>();
    // For example, world x = -3 lands on pixel 64 - 48 = 16, exactly on a left margin of 16, so it
    // is outside; x = -2.9 lands on 17.6 and is inside. With a right margin of 16 the limit is
    // 144, so x = 4.5, at pixel 136, still counts as inside.
    const InCameraCase cases[] = {
        {"centre, no margins", {0, 0, 5}, 0, 0, 0, 0, true},
        {"left edge itself", {-4, 0, 5}, 0, 0, 0, 0, false},
        {"exactly on the left margin", {-3, 0, 5}, 16, 0, 0, 0, false},
        {"just inside the left margin", {-2.9f, 0, 5}, 16, 0, 0, 0, true},
        {"exactly on a shrinking right margin", {3, 0, 5}, 0, -16, 0, 0, false},
        {"beyond the right edge within a growing margin", {4.5f, 0, 5}, 0, 16, 0, 0, true},
        {"exactly on the top margin", {0, 7, 5}, 0, 0, -16, 0, false},
        {"exactly on the bottom margin", {0, -7, 5}, 0, 0, 0, 16, false},
        {"below the screen within a negative bottom margin", {0, -8.5f, 5}, 0, 0, 0, -16, true},
    };
    // One component serves all the cases, so every margin is set each time and none carries over.
    for (const InCameraCase& c : cases) {
        ctrl->screenLeft = c.left;
        ctrl->screenRight = c.right;
        ctrl->screenUp = c.up;
        ctrl->screenBelow = c.below;
        EXPECT_EQ(ctrl->InCamera(c.world), c.inside) << c.what;
        // pos keeps the screen point of the last call, also when the answer was false.
        EXPECT_NEAR(ctrl->pos.x, 64.0f + c.world.x * 16.0f, 1e-3f) << c.what;
        EXPECT_NEAR(ctrl->pos.y, 128.0f + c.world.y * 16.0f, 1e-3f) << c.what;
    }
}

// The fixture's reset leaves no camera behind and none is made here, so the lookup comes back
// empty and the answer must be false.
TEST_F(ScreenBounds, InCameraWithoutAMainCameraIsFalse) {
    auto* ctrl = GameObject::Create("CameraCtrl")->AddComponent<CameraCtrl>();
    EXPECT_FALSE(ctrl->InCamera(Vector3(0, 0, 0)));
}

// The camera object carries neither a Camera nor the main tag: AotoPlay has to reach the
// CameraFollow on its parent without them.
TEST_F(ScreenBounds, AotoPlayEnablesTheRigAbove) {
    GameObject* rig = GameObject::Create("CameraRig");
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->SetEnabled(false);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->GetTransform()->SetParent(rig->GetTransform(), false);
    auto* ctrl = camera->AddComponent<CameraCtrl>();
    ctrl->Shake(3.0f);
    // Shake must leave a disabled follow as it is, so the enabling checked below comes from
    // AotoPlay alone.
    EXPECT_FALSE(follow->IsEnabled());
    ctrl->AotoPlay();
    EXPECT_TRUE(follow->IsEnabled());
}

struct UiCase {
    const char* what;
    Vector3 world;
    bool inside;
};

TEST_F(ScreenBounds, UISCameraCarriesThePointToTheUiCameraAndHoldsItAgainstItsPixels) {
    MakeOrthoCamera("Main Camera", true, Vector3(0, 0, 0));
    // A UI camera whose lower left corner stands at the world origin: its world points
    // and its pixels share their origin.
    Camera* ui = MakeOrthoCamera("UICamera", false, Vector3(64, 128, -100));
    // Replaces the helper's 8: a half height of 128 shows 256 units over 256 pixels, one unit a
    // pixel, and centred on (64, 128) the view spans x 0 to 128 and y 0 to 256.
    ui->orthographicSize = 128.0f;
    auto* uis = GameObject::Create("UISCamera")->AddComponent<UISCamera>();
    uis->uiCamera = ui;
    // The edges are outside: x = -4 gives pixel 0 and y = 8 gives pixel 256. The point (3.5, 7.5)
    // gives (120, 248), which is inside.
    const UiCase cases[] = {
        {"centre", {0, 0, 5}, true},
        {"left edge", {-4, 0, 5}, false},
        {"top edge", {0, 8, 5}, false},
        {"inside near the corner", {3.5f, 7.5f, 5}, true},
        {"off to the right", {5, 0, 5}, false},
    };
    for (const UiCase& c : cases) {
        EXPECT_EQ(uis->InCamera(c.world), c.inside) << c.what;
        EXPECT_NEAR(uis->pos.x, 64.0f + c.world.x * 16.0f, 1e-2f) << c.what;
        EXPECT_NEAR(uis->pos.y, 128.0f + c.world.y * 16.0f, 1e-2f) << c.what;
    }
    // The same centre point passed above, so only the cleared camera can make the answer false.
    uis->uiCamera = nullptr;
    EXPECT_FALSE(uis->InCamera(Vector3(0, 0, 5)));
}

}  // namespace

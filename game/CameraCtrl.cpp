// The on-screen test against the main camera.
#include "game/CameraCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/CameraFollow.h"

using namespace engine;

CameraCtrl::ScreenTest CameraCtrl::PrepareScreenTest() const {
    ScreenTest test;
    const Camera* camera = Camera::Main();
    // The test goes back with hasCamera still false, which makes Contains refuse every point.
    if (camera == nullptr) return test;
    test.hasCamera = true;
    test.projection = camera->GetProjection();
    test.left = screenLeft;
    // The right and upper margins are added to the view's size, the left and lower ones are bounds
    // themselves. A width of 1080 with screenRight -50 gives a right bound of 1030.
    test.right = static_cast<float>(camera->GetPixelWidth()) + screenRight;
    test.below = screenBelow;
    test.up = static_cast<float>(camera->GetPixelHeight()) + screenUp;
    return test;
}

bool CameraCtrl::ScreenTest::Contains(Vector3 world, Vector3* screen) const {
    if (!hasCamera) return false;
    const Vector3 s = projection.WorldToScreenPoint(world);
    // Written before the bounds are checked, so the caller gets the screen point of an off-screen
    // position too.
    if (screen != nullptr) *screen = s;
    return left < s.x && s.x < right && below < s.y && s.y < up;
}

bool CameraCtrl::InCamera(Vector3 mWorldPos) {
    const ScreenTest test = PrepareScreenTest();
    if (!test.hasCamera) {
        Log::Warning("CameraCtrl.InCamera: no main camera");
        return false;
    }
    // Without a camera this is not reached and pos keeps the point of an earlier test.
    return test.Contains(mWorldPos, &pos);
}

void CameraCtrl::AotoPlay() {
    Transform* parent = GetTransform()->GetParent();
    // Looks at the direct parent only, so the rig must sit exactly one level above this object.
    CameraFollow* rig = parent != nullptr ? parent->GetGameObject()->GetComponent<CameraFollow>() : nullptr;
    if (rig == nullptr) {
        Log::Warning("CameraCtrl.AotoPlay: no camera rig above {}", GetGameObject()->GetName());
        return;
    }
    rig->SetEnabled(true);
}

void CameraCtrl::Shake(float) {}

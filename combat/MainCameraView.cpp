#include "combat/MainCameraView.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"

using namespace engine;

namespace {

// Where the ray through a viewport point meets the ground plane.
Vector3 GroundUnder(const Camera& camera, float vx, float vy) {
    const Vector3 near = camera.ViewportToWorldPoint(Vector3{vx, vy, 1.0f});
    const Vector3 far = camera.ViewportToWorldPoint(Vector3{vx, vy, 100.0f});
    const float dy = far.y - near.y;
    if (dy == 0.0f) return near;
    const float t = -near.y / dy;
    return near + (far - near) * t;
}

}  // namespace

bool MainCameraView::IsOnScreen(Vector3 world) {
    // The game scene's camera rig decides, with its pixel margins.
    if (CameraAdjust::Instance.Get().Get() != nullptr) return CameraCtrl::Instance()->InCamera(world);
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return false;
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
           viewport.y <= 1.0f;
}

ViewEdges MainCameraView::GetViewEdges() {
    // The game scene's corner markers bound the play area.
    if (const CameraAdjust* rig = CameraAdjust::Instance.Get().Get()) {
        const Transform* leftBottom = rig->LeftBottom();
        const Transform* rightTop = rig->RightTop();
        if (leftBottom != nullptr && rightTop != nullptr) {
            return {leftBottom->GetPosition().x, rightTop->GetPosition().x, rightTop->GetPosition().z,
                    leftBottom->GetPosition().z};
        }
    }
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return {};
    const Vector3 bottomLeft = GroundUnder(*camera, 0.0f, 0.0f);
    const Vector3 topRight = GroundUnder(*camera, 1.0f, 1.0f);
    const Vector3 bottomRight = GroundUnder(*camera, 1.0f, 0.0f);
    const Vector3 topLeft = GroundUnder(*camera, 0.0f, 1.0f);
    ViewEdges edges;
    // The narrowest row of the trapezoid, so a walker is turned back before it leaves.
    edges.left = std::max(bottomLeft.x, topLeft.x);
    edges.right = std::min(bottomRight.x, topRight.x);
    edges.top = std::min(topLeft.z, topRight.z);
    edges.bottom = std::max(bottomLeft.z, bottomRight.z);
    return edges;
}

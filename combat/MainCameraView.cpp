#include "combat/MainCameraView.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/render/CameraProjection.h"
#include "game/CameraAdjust.h"
#include "game/CameraCtrl.h"

using namespace engine;

namespace {

// Where the ray through a viewport point meets the ground plane.
Vector3 GroundUnder(const CameraProjection& view, float vx, float vy) {
    const Vector3 near = view.ViewportToWorldPoint(Vector3{vx, vy, 1.0f});
    const Vector3 far = view.ViewportToWorldPoint(Vector3{vx, vy, 100.0f});
    const float dy = far.y - near.y;
    if (dy == 0.0f) return near;
    const float t = -near.y / dy;
    return near + (far - near) * t;
}

bool SameView(const CameraProjection& a, const CameraProjection& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w && a.orthographic == b.orthographic &&
           a.fieldOfView == b.fieldOfView && a.orthographicSize == b.orthographicSize &&
           a.aspect == b.aspect && a.nearClipPlane == b.nearClipPlane && a.farClipPlane == b.farClipPlane &&
           a.pixelRect.x == b.pixelRect.x && a.pixelRect.y == b.pixelRect.y &&
           a.pixelRect.width == b.pixelRect.width && a.pixelRect.height == b.pixelRect.height;
}

// Counts the kept projection's changes (0: none kept yet), so that what is derived from it
// is worked out again only when it changed.
std::uint64_t g_keptGeneration = 0;

ViewEdges EdgesOf(const CameraProjection& view) {
    const Vector3 bottomLeft = GroundUnder(view, 0.0f, 0.0f);
    const Vector3 topRight = GroundUnder(view, 1.0f, 1.0f);
    const Vector3 bottomRight = GroundUnder(view, 1.0f, 0.0f);
    const Vector3 topLeft = GroundUnder(view, 0.0f, 1.0f);
    ViewEdges edges;
    // The narrowest row of the trapezoid, so a walker is turned back before it leaves.
    edges.left = std::max(bottomLeft.x, topLeft.x);
    edges.right = std::min(bottomRight.x, topRight.x);
    edges.top = std::min(topLeft.z, topRight.z);
    edges.bottom = std::max(bottomLeft.z, bottomRight.z);
    return edges;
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
    // Every walking monster asks on every tick while the view stands still: the edges are
    // worked out again only when the view changed. Main thread only, like the monsters.
    static std::uint64_t edgesOf = 0;
    static ViewEdges lastEdges;
    const CameraProjection& view = KeptProjection(*camera);
    if (edgesOf != g_keptGeneration) {
        edgesOf = g_keptGeneration;
        lastEdges = EdgesOf(view);
    }
    return lastEdges;
}

const CameraProjection& MainCameraView::KeptProjection(const Camera& camera) {
    static CameraProjection kept;
    const CameraProjection view = camera.GetProjection();
    if (g_keptGeneration == 0 || !SameView(view, kept)) {
        kept = view;
        ++g_keptGeneration;
    }
    return kept;
}

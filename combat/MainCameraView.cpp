#include "combat/MainCameraView.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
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

// Everything a camera's projection is made of, apart from the aspect fixed by SetAspect,
// which no reading shows without making the projection (the once-a-frame renewal takes it).
struct ProjectionInputs {
    const Camera* camera = nullptr;
    std::uint64_t stamp = 0;
    bool orthographic = false;
    float fieldOfView = 0.0f;
    float orthographicSize = 0.0f;
    float nearClipPlane = 0.0f;
    float farClipPlane = 0.0f;
    Rect rect;
    const RenderTexture* target = nullptr;
    int width = 0;
    int height = 0;
    int frame = -1;

    static ProjectionInputs Of(const Camera& camera) {
        ProjectionInputs inputs;
        inputs.camera = &camera;
        inputs.stamp = camera.GetTransform()->GetChangeStamp();
        inputs.orthographic = camera.orthographic;
        inputs.fieldOfView = camera.fieldOfView;
        inputs.orthographicSize = camera.orthographicSize;
        inputs.nearClipPlane = camera.nearClipPlane;
        inputs.farClipPlane = camera.farClipPlane;
        inputs.rect = camera.rect;
        inputs.target = camera.targetTexture.get();
        inputs.width = inputs.target != nullptr ? inputs.target->GetWidth() : Screen::Width();
        inputs.height = inputs.target != nullptr ? inputs.target->GetHeight() : Screen::Height();
        inputs.frame = Time::FrameCount();
        return inputs;
    }

    // Whether the camera still has exactly these inputs: the same test as comparing with
    // Of(camera), field by field where they are, stopping at the first that differs
    // (these are asked a few hundred times a frame, nearly always with nothing changed).
    [[nodiscard]] bool StillOf(const Camera& other) const {
        if (camera != &other || frame != Time::FrameCount() ||
            stamp != other.GetTransform()->GetChangeStamp() || orthographic != other.orthographic ||
            fieldOfView != other.fieldOfView || orthographicSize != other.orthographicSize ||
            nearClipPlane != other.nearClipPlane || farClipPlane != other.farClipPlane ||
            rect.x != other.rect.x || rect.y != other.rect.y || rect.width != other.rect.width ||
            rect.height != other.rect.height || target != other.targetTexture.get()) {
            return false;
        }
        if (target != nullptr) return width == target->GetWidth() && height == target->GetHeight();
        return width == Screen::Width() && height == Screen::Height();
    }
};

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

const Camera* MainCameraView::MainCamera() {
    static Handle<Camera> kept;
    static int keptFrame = -1;
    if (const Camera* camera = kept.Get(); camera != nullptr && keptFrame == Time::FrameCount() &&
                                           camera->IsActiveAndEnabled() &&
                                           camera->CompareTag(Camera::kMainCameraTag)) {
        return camera;
    }
    Camera* camera = Camera::Main();
    kept = camera;
    keptFrame = Time::FrameCount();
    return camera;
}

bool MainCameraView::IsOnScreen(Vector3 world) {
    // The game scene's camera rig decides, with its pixel margins.
    if (CameraAdjust::Instance.Get().Get() != nullptr) return CameraCtrl::Instance()->InCamera(world);
    const Camera* camera = MainCamera();
    if (camera == nullptr) return false;
    const Vector3 viewport = KeptProjection(*camera).WorldToViewportPoint(world);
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
    const Camera* camera = MainCamera();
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
    static ProjectionInputs keptInputs;
    static Handle<const Camera> keptCamera;
    // The address alone could be a new camera's where an old one was.
    if (g_keptGeneration != 0 && keptInputs.StillOf(camera) && keptCamera.Get() == &camera) return kept;
    const ProjectionInputs inputs = ProjectionInputs::Of(camera);
    keptCamera = &camera;
    const CameraProjection view = camera.GetProjection();
    if (g_keptGeneration == 0 || !SameView(view, kept)) {
        kept = view;
        ++g_keptGeneration;
    }
    keptInputs = inputs;
    return kept;
}

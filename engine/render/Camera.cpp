// Cameras keep a registry of the enabled ones (as handles, so a world reset that skips
// OnDisable leaves nothing dangling); Main() and AllCameras() read it instead of
// searching every object, since game code asks for the main camera many times a frame.
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<Handle<Camera>>& Registry() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

// The live cameras in the registry, oldest first, into `out`; destroyed ones are dropped.
void CollectLiveCameras(std::vector<Camera*>& out) {
    auto& registry = Registry();
    std::erase_if(registry, [](const Handle<Camera>& handle) { return !handle.IsValid(); });
    out.clear();
    for (const Handle<Camera>& handle : registry) {
        Camera* camera = handle.Get();
        if (camera->IsActiveAndEnabled()) out.push_back(camera);
    }
    std::sort(out.begin(), out.end(),
              [](const Camera* a, const Camera* b) { return a->GetInstanceId() < b->GetInstanceId(); });
}

}  // namespace

void Camera::OnEnable() {
    Registry().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Registry(), [this](const Handle<Camera>& handle) { return handle.Get() == this; });
}

void Camera::OnCloned(const Component& original, const CloneContext& context) {
    Behaviour::OnCloned(original, context);
    const auto& source = static_cast<const Camera&>(original);
    targetTexture = source.targetTexture;
    m_aspect = source.m_aspect;
}

Camera* Camera::Main() {
    // Asked many times a frame: the oldest live camera with the tag, without a list.
    Camera* main = nullptr;
    for (const Handle<Camera>& handle : Registry()) {
        Camera* camera = handle.Get();
        if (camera == nullptr || !camera->IsActiveAndEnabled() || !camera->CompareTag(kMainCameraTag))
            continue;
        if (main == nullptr || camera->GetInstanceId() < main->GetInstanceId()) main = camera;
    }
    return main;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    CollectCameras(cameras);
    return cameras;
}

void Camera::CollectCameras(std::vector<Camera*>& out) {
    CollectLiveCameras(out);
    const auto drawsBefore = [](const Camera* a, const Camera* b) {
        const bool aTarget = a->targetTexture != nullptr;
        const bool bTarget = b->targetTexture != nullptr;
        if (aTarget != bTarget) return aTarget;
        return a->depth < b->depth;
    };
    // A stable insertion sort: a scene has a handful of cameras, and std::stable_sort asks
    // the heap for a buffer on every call (every frame).
    for (size_t i = 1; i < out.size(); ++i) {
        Camera* camera = out[i];
        size_t j = i;
        for (; j > 0 && drawsBefore(camera, out[j - 1]); --j) out[j] = out[j - 1];
        out[j] = camera;
    }
}

Rect Camera::GetPixelRect() const {
    const float width = static_cast<float>(targetTexture ? targetTexture->GetWidth() : Screen::Width());
    const float height = static_cast<float>(targetTexture ? targetTexture->GetHeight() : Screen::Height());
    return GetProjectionFor(static_cast<int>(width), static_cast<int>(height)).pixelRect;
}

int Camera::GetPixelWidth() const {
    return static_cast<int>(GetPixelRect().width);
}

int Camera::GetPixelHeight() const {
    return static_cast<int>(GetPixelRect().height);
}

float Camera::GetAspect() const {
    return GetProjection().aspect;
}

void Camera::SetAspect(float aspect) {
    m_aspect = aspect > 0.0f ? aspect : 0.0f;
}

void Camera::ResetAspect() {
    m_aspect = 0.0f;
}

CameraProjection Camera::GetProjection() const {
    if (targetTexture) return GetProjectionFor(targetTexture->GetWidth(), targetTexture->GetHeight());
    return GetProjectionFor(Screen::Width(), Screen::Height());
}

CameraProjection Camera::GetProjectionFor(int targetWidth, int targetHeight) const {
    CameraProjection projection;
    const Transform* transform = GetTransform();
    projection.position = transform->GetPosition();
    projection.rotation = transform->GetRotation();
    projection.orthographic = orthographic;
    projection.fieldOfView = fieldOfView;
    projection.orthographicSize = orthographicSize;
    projection.nearClipPlane = nearClipPlane;
    projection.farClipPlane = farClipPlane;
    // The normalised rectangle is clipped to the target, as the view cannot leave it.
    const float w = static_cast<float>(std::max(targetWidth, 0));
    const float h = static_cast<float>(std::max(targetHeight, 0));
    const float x0 = std::clamp(rect.XMin(), 0.0f, 1.0f) * w;
    const float y0 = std::clamp(rect.YMin(), 0.0f, 1.0f) * h;
    const float x1 = std::clamp(rect.XMax(), 0.0f, 1.0f) * w;
    const float y1 = std::clamp(rect.YMax(), 0.0f, 1.0f) * h;
    projection.pixelRect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
    if (m_aspect > 0.0f) {
        projection.aspect = m_aspect;
    } else if (projection.pixelRect.height > 0.0f && projection.pixelRect.width > 0.0f) {
        projection.aspect = projection.pixelRect.width / projection.pixelRect.height;
    } else {
        projection.aspect = 1.0f;
    }
    return projection;
}

}  // namespace engine

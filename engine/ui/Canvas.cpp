// Canvas placement and the cached drawing order. The placement is written only when it
// changes, so a still screen causes no transform churn from frame to frame.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/detail/Liveness.h"

namespace engine {
namespace {

// Fits a canvas's rectangle to the screen or to a camera's view, and flattens the objects below it
// into lists of graphics and masks. Refresh picks the camera, works out the scale and stores the
// projection; the point conversions read that stored state, so they follow the last Refresh. The
// lists are rebuilt together, on demand, when the UI system's hierarchy generation differs from
// the one they were built at.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

// The cast is unchecked: the object must have a RectTransform, which OnEnable tests before it
// registers the canvas.
RectTransform& Canvas::GetRectTransform() const {
    return *static_cast<RectTransform*>(GetTransform());
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* at = GetTransform()->GetParent(); at != nullptr; at = at->GetParent()) {
        if (at->GetGameObject()->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

// Without an active camera a camera canvas counts as not using one, and Refresh then places it in
// screen pixels.
bool Canvas::UsesCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return false;
    const Camera* camera = worldCamera.Get();
    return camera != nullptr && camera->IsActiveAndEnabled();
}

void Canvas::OnEnable() {
    if (RectTransform::Cast(GetTransform()) == nullptr) {
        Log::Warning(
            "Canvas on '{}' needs a RectTransform (create the object with "
            "GameObject::Create<RectTransform>); "
            "it is not drawn",
            GetName());
        return;
    }
    UISystem::Get().AddCanvas(*this);
    UISystem::NotifyHierarchyChanged();
}

void Canvas::OnDisable() {
    if (UISystem* system = UISystem::Find()) system->RemoveCanvas(*this);
    UISystem::NotifyHierarchyChanged();
}

void Canvas::Refresh(Vector2 screenSize) {
    RectTransform& rect = GetRectTransform();
    const Camera* camera = UsesCamera() ? worldCamera.Get() : nullptr;
    Rect pixelRect(0.0f, 0.0f, screenSize.x, screenSize.y);
    m_cameraPlaced = camera != nullptr;
    if (m_cameraPlaced) {
        m_projection =
            camera->GetProjectionFor(static_cast<int>(screenSize.x), static_cast<int>(screenSize.y));
        pixelRect = m_projection.pixelRect;
    }
    const CanvasScaler* scaler = GetGameObject()->GetComponent<CanvasScaler>();
    m_scaleFactor =
        scaler != nullptr && scaler->IsEnabled() ? scaler->ComputeScaleFactor(pixelRect.Size()) : 1.0f;
    // The size below is divided by this factor, so zero or less falls back to 1.
    if (m_scaleFactor <= 0.0f) m_scaleFactor = 1.0f;

    if (!Same(rect.GetAnchorMin(), Vector2::Zero()) || !Same(rect.GetAnchorMax(), Vector2::Zero())) {
        rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    }
    // The position set below is the centre of the pixel rectangle, so the pivot has to be the
    // centre too.
    if (!Same(rect.GetPivot(), Vector2(0.5f, 0.5f))) rect.SetPivot(Vector2(0.5f, 0.5f));
    // Size in canvas units: 1920 x 1080 pixels at factor 2 give 960 x 540, which the local scale
    // of 2 brings back to full size.
    const Vector2 size = pixelRect.Size() / m_scaleFactor;
    if (!Same(rect.GetSizeDelta(), size)) rect.SetSizeDelta(size);

    Vector3 position(pixelRect.Center().x, pixelRect.Center().y, 0.0f);
    Quaternion rotation = Quaternion::Identity();
    float scale = m_scaleFactor;
    if (m_cameraPlaced) {
        rotation = m_projection.rotation;
        // Puts the canvas centre planeDistance ahead of the camera, facing the way the camera
        // does.
        position = m_projection.position + rotation * (Vector3::Forward() * planeDistance);
        const float pixelsPerUnit = m_projection.PixelsPerUnitAt(planeDistance);
        // Turns canvas units into world units at that distance. With factor 2 and 100 pixels per
        // unit the scale is 0.02: 960 canvas units become 19.2 world units, again 1920 pixels.
        scale = pixelsPerUnit > 0.0f ? m_scaleFactor / pixelsPerUnit : 1.0f;
    }
    if (!(rect.GetPosition() == position)) rect.SetPosition(position);
    if (!(rect.GetRotation() == rotation)) rect.SetRotation(rotation);
    const Vector3 scaleVector(scale, scale, scale);
    if (!(rect.GetLocalScale() == scaleVector)) rect.SetLocalScale(scaleVector);
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
    // Without a camera, Refresh places the canvas so that world x and y are screen pixels already.
    if (!m_cameraPlaced) return {world.x, world.y};
    const Vector3 screen = m_projection.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
    if (!m_cameraPlaced) return {screen.x, screen.y, 0.0f};
    // The depth is planeDistance, so the point found lies on the plane of the canvas.
    return m_projection.ScreenToWorldPoint(Vector3(screen.x, screen.y, planeDistance));
}

// ---- Drawing order ------------------------------------------------------------------------

const std::vector<Canvas::Element>& Canvas::GetElements() {
    if (!m_elementsBuilt || m_elementsGeneration != UISystem::HierarchyGeneration()) RebuildElements();
    return m_elements;
}

const std::vector<Canvas::Clip>& Canvas::GetClips() {
    // Same test as in GetElements: whichever is called first rebuilds both lists, so the clip
    // indices in the elements always fit m_clips.
    if (!m_elementsBuilt || m_elementsGeneration != UISystem::HierarchyGeneration()) RebuildElements();
    return m_clips;
}

void Canvas::RebuildElements() {
    m_elements.clear();
    m_clips.clear();
    m_elementsGeneration = UISystem::HierarchyGeneration();
    m_elementsBuilt = true;
    Collect(GetRectTransform(), -1);
}

// Walks depth first, a parent before its children and siblings in order. `clip` is the index in
// m_clips of the innermost mask above, -1 for none; an inactive object drops its whole subtree.
void Canvas::Collect(const RectTransform& rect, int clip) {
    const GameObject& object = *rect.GetGameObject();
    if (!object.IsActiveInHierarchy()) return;
    // Graphics take the clip from above, so a mask on the same object does not clip them, only
    // what lies below.
    detail::ForEachLive<Graphic>(object, [&](Graphic& graphic) { m_elements.push_back({&graphic, clip}); });
    int childClip = clip;
    detail::ForEachLive<RectMask>(object, [&](RectMask& mask) {
        // Each mask stores the index of the one around it, forming a chain. An outer mask gets
        // index 0 with parent -1, one inside it index 1 with parent 0, and graphics below that
        // carry 1.
        m_clips.push_back({&mask, childClip});
        childClip = static_cast<int>(m_clips.size()) - 1;
    });
    for (int i = 0; i < rect.GetChildCount(); ++i) {
        // A child without a RectTransform is passed over together with everything under it.
        if (const auto* child = RectTransform::Cast(rect.GetChild(i))) Collect(*child, childClip);
    }
}

}  // namespace engine

// Shared graphic behaviour. The tint fade is evaluated when read, from the time it
// started, so a fading button costs nothing per frame beyond drawing it.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicEffect.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/detail/Liveness.h"

namespace engine {

// Gives drawable UI components their shared parts: the way to their rectangle and canvas, layout
// and hierarchy notices, a timed tint, and mesh building. Enabling and disabling both report the
// change, while tint and mesh are worked out on request. The cast here is unchecked, so it needs
// an object that has a RectTransform; OnEnable merely warns when there is none, and LocalRect
// copes with that case.
RectTransform& Graphic::GetRectTransform() const {
    return *static_cast<RectTransform*>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* at = GetTransform(); at != nullptr; at = at->GetParent()) {
        if (auto* canvas = at->GetGameObject()->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

void Graphic::OnCloned(const Component& original, const CloneContext& context) {
    Behaviour::OnCloned(original, context);
    // The cast relies on the original being a Graphic too.
    material = static_cast<const Graphic&>(original).material;
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = RectTransform::Cast(GetTransform());
    return rect != nullptr ? rect->GetRect() : Rect();
}

void Graphic::OnEnable() {
    if (RectTransform::Cast(GetTransform()) == nullptr) {
        Log::Warning(
            "{} on '{}' needs a RectTransform (create the object with GameObject::Create<RectTransform>); "
            "it is not drawn",
            GetTypeName(), GetName());
    }
    UISystem::NotifyHierarchyChanged();
    MarkLayout();
}

void Graphic::OnDisable() {
    UISystem::NotifyHierarchyChanged();
    MarkLayout();
}

void Graphic::MarkLayout() {
    // An image or a text coming or going changes the sizes a layout around it gets.
    RectTransform* rect = RectTransform::Cast(GetTransform());
    // Only derived classes that are also layout elements affect the sizes around them; others skip
    // the rebuild.
    if (rect != nullptr && dynamic_cast<const ILayoutElement*>(this) != nullptr)
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void Graphic::CrossFadeColor(Color target, float durationSeconds, bool ignoreTimeScale) {
    // Read before the fields below are overwritten, since it is computed from them. A fade
    // interrupted halfway goes on from its halfway colour without a jump.
    m_tintFrom = GetCurrentTint();
    m_tintTo = target;
    m_tintDuration = durationSeconds > 0.0f ? durationSeconds : 0.0f;
    m_tintUnscaled = ignoreTimeScale;
    m_tintStart = ignoreTimeScale ? Time::PreciseRealtime() : Time::PreciseTime();
}

Color Graphic::GetCurrentTint() const {
    if (m_tintDuration <= 0.0f) return m_tintTo;
    const double now = m_tintUnscaled ? Time::PreciseRealtime() : Time::PreciseTime();
    // A fade of 0.5 seconds started at 2.0 gives 0.2 at time 2.1; past 2.5 the clamp holds it at
    // the target.
    const float t = static_cast<float>((now - m_tintStart) / static_cast<double>(m_tintDuration));
    return Color::Lerp(m_tintFrom, m_tintTo, Mathf::Clamp01(t));
}

Color Graphic::ResolveDrawColor(Color vertexColor) const {
    const Color tinted = vertexColor * GetCurrentTint();
    return material ? material->ResolveColor(tinted) : tinted;
}

void Graphic::BuildMesh(UIMesh& mesh) {
    mesh.Clear();
    PopulateMesh(mesh);
    // Effects are not run on an empty mesh.
    if (mesh.IsEmpty()) return;
    mesh.MarkOriginal();
    // Effects work in turn on the same mesh, each on what the previous one left.
    detail::ForEachLive<GraphicEffect>(*GetGameObject(),
                                       [&](GraphicEffect& effect) { effect.ModifyMesh(mesh); });
}

// The event system asks this after its clip and rectangle tests, so accepting every point makes
// the whole rectangle catch pointers.
bool Graphic::IsRaycastLocationValid(Vector2 localPoint) const {
    (void)localPoint;
    return true;
}

}  // namespace engine

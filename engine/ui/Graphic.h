// Base of everything a canvas draws (images, raw images, texts). A graphic has a colour
// (tweenable through ITweenColorTarget), an optional material (the grey look is a
// material whose shader is "Custom/UI-Gray"), a flag saying whether it catches pointers,
// and a transition tint that selectables fade between their state colours; it fills a
// mesh in its own local space when the canvas draws or measures it.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/tween/ITweenColorTarget.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour, public ITweenColorTarget {
public:
    // The object must be a UI object (made with GameObject::Create<RectTransform>); a
    // graphic on a plain object says so when enabled and is never drawn.
    [[nodiscard]] RectTransform& GetRectTransform() const;
    // The root canvas this graphic draws on, or null outside any.
    [[nodiscard]] Canvas* GetCanvas() const;

    // ---- Colour --------------------------------------------------------------------------
    [[nodiscard]] Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color value) override { color = value; }
    // Fades the transition tint to `target` over `durationSeconds` (unscaled time when
    // ignoreTimeScale); 0 switches at once. The tint multiplies the colour when drawn.
    void CrossFadeColor(Color target, float durationSeconds, bool ignoreTimeScale = true);
    [[nodiscard]] Color GetCurrentTint() const;
    // The colour a vertex of `vertexColor` is drawn with: tint, then material.
    [[nodiscard]] Color ResolveDrawColor(Color vertexColor) const;

    // ---- Material --------------------------------------------------------------------------
    // The material drawn with, null for the default look.
    [[nodiscard]] const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    // ---- Geometry --------------------------------------------------------------------------
    // Fills `mesh` (cleared first) with what this graphic draws, in local space.
    virtual void PopulateMesh(UIMesh& mesh) = 0;
    // The mesh with the effects on this object (shadow, outline) applied.
    void BuildMesh(UIMesh& mesh);
    // Refines a hit inside the rectangle (local point); true by default.
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vector2 localPoint) const;

    Color color = Color::White();
    bool raycastTarget = true;           // catches pointer events (and blocks what lies under it)
    std::shared_ptr<Material> material;  // null: the default material

protected:
    Graphic() = default;
    // The rectangle in local space; empty on a plain object.
    [[nodiscard]] Rect LocalRect() const;
    void OnEnable() override;  // overrides must call these
    void OnDisable() override;
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    void MarkLayout();

    Color m_tintFrom = Color::White();
    Color m_tintTo = Color::White();
    double m_tintStart = 0.0;
    float m_tintDuration = 0.0f;
    bool m_tintUnscaled = true;
};

ENGINE_COMPONENT(Graphic, Behaviour, color, raycastTarget);

}  // namespace engine

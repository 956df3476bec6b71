// Base of the components that draw into the world (sprites, shapes, world texts,
// particles). Every enabled renderer on an active object is drawn by each camera whose
// culling mask holds its object's layer, after sorting: lower sortingOrder first, then
// farther from the camera first. Each renderer has its own material, whose main colour
// game code may change (GetMaterial), or shares one (SetSharedMaterial).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class RenderDevice;

// What a renderer draws with: the device, set to the camera's view, the projection, and
// where the renderer's object stands in camera space (the point the pass sorted it by,
// handed on so that drawing does not rotate it into camera space a second time).
struct RenderContext {
    RenderDevice& device;
    const Camera& camera;
    const CameraProjection& projection;
    Vector3 origin;
};

class Renderer : public Behaviour {
public:
    // Every enabled renderer on an active object, in creation order.
    [[nodiscard]] static std::vector<Renderer*> AllRenderers();
    // The same into `out` (cleared first), so a per-frame caller can reuse its buffer.
    static void CollectRenderers(std::vector<Renderer*>& out);

    // This renderer's own material: a shared one is copied first, so changing the copy's
    // colour touches no other renderer.
    [[nodiscard]] Material& GetMaterial();
    // The material as it is, possibly shared with other renderers.
    [[nodiscard]] const std::shared_ptr<Material>& GetSharedMaterial() const { return m_material; }
    // Null restores a fresh default material.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // All materials of this renderer (one), each this renderer's own as GetMaterial gives.
    [[nodiscard]] std::vector<Material*> GetMaterials();

    // Depth used to sort against other renderers seen by `projection`: the camera-space z
    // of the object's position.
    [[nodiscard]] float GetSortDepth(const CameraProjection& projection) const;
    // Draws with the current material; called by the render pass only.
    virtual void Draw(const RenderContext& context) = 0;

    // The object's lossy scale, worked out again only when the rotation and scale columns
    // of its world matrix may have changed: every billboard reads it every frame, and a
    // moving root (a walker, a bullet) keeps its frame. The same value GetLossyScale gives.
    [[nodiscard]] Vector3 GetKeptLossyScale() const {
        const Transform& transform = *GetTransform();
        (void)transform.GetLocalToWorldMatrix();  // brings the frame stamp up to date
        const std::uint64_t stamp = transform.GetFrameStamp();
        if (!m_hasLossyScale || stamp != m_lossyScaleStamp) {
            m_lossyScale = transform.GetLossyScale();
            m_lossyScaleStamp = stamp;
            m_hasLossyScale = true;
        }
        return m_lossyScale;
    }

    int sortingOrder = 0;  // lower draws first, whatever the depth

protected:
    Renderer();
    void OnEnable() override;  // overrides must call these
    void OnDisable() override;
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = true;
    mutable bool m_hasLossyScale = false;
    mutable std::uint64_t m_lossyScaleStamp = 0;
    mutable Vector3 m_lossyScale;
};

ENGINE_COMPONENT(Renderer, Behaviour, sortingOrder);

}  // namespace engine

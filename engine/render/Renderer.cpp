// Renderer registry and material ownership. A clone starts out sharing its original's
// material, as a template's copies do; the first GetMaterial makes it its own.
#include "engine/render/Renderer.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<Handle<Renderer>>& Registry() {
    static std::vector<Handle<Renderer>> renderers;
    return renderers;
}

}  // namespace

Renderer::Renderer() : m_material(Material::Create()) {}

std::vector<Renderer*> Renderer::AllRenderers() {
    std::vector<Renderer*> renderers;
    CollectRenderers(renderers);
    return renderers;
}

void Renderer::CollectRenderers(std::vector<Renderer*>& out) {
    auto& registry = Registry();
    out.clear();
    bool stale = false;
    for (const Handle<Renderer>& handle : registry) {
        Renderer* renderer = handle.Get();
        if (renderer == nullptr) {
            stale = true;
        } else if (renderer->IsActiveAndEnabled()) {
            out.push_back(renderer);
        }
    }
    if (stale) std::erase_if(registry, [](const Handle<Renderer>& handle) { return !handle.IsValid(); });
    // Renderers are mostly enabled in the order they were made, so the list is usually in
    // order already and a look costs less than a sort every frame.
    const auto byCreation = [](const Renderer* a, const Renderer* b) {
        return a->GetInstanceId() < b->GetInstanceId();
    };
    if (!std::is_sorted(out.begin(), out.end(), byCreation)) std::sort(out.begin(), out.end(), byCreation);
}

void Renderer::OnEnable() {
    Registry().emplace_back(this);
}

void Renderer::OnDisable() {
    // Most renderers that go are pooled effects and numbers switched on a moment ago, near
    // the end of the list: each is looked for from the end by its handle, instead of every
    // entry of a crowd's list being looked up for every one of them. The list keeps its order.
    auto& registry = Registry();
    const Handle<Renderer> self(this);
    for (auto entry = registry.rbegin(); entry != registry.rend(); ++entry) {
        if (*entry == self) {
            registry.erase(std::next(entry).base());
            return;
        }
    }
}

void Renderer::OnCloned(const Component& original, const CloneContext& context) {
    Behaviour::OnCloned(original, context);
    const auto& source = static_cast<const Renderer&>(original);
    m_material = source.m_material;
    m_ownsMaterial = false;
}

Material& Renderer::GetMaterial() {
    if (!m_ownsMaterial) {
        m_material = std::make_shared<Material>(*m_material);
        m_ownsMaterial = true;
    }
    return *m_material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (material) {
        m_material = std::move(material);
        m_ownsMaterial = false;
    } else {
        m_material = Material::Create();
        m_ownsMaterial = true;
    }
}

std::vector<Material*> Renderer::GetMaterials() {
    return {&GetMaterial()};
}

float Renderer::GetSortDepth(const CameraProjection& projection) const {
    return projection.WorldToCameraPoint(GetTransform()->GetPosition()).z;
}

}  // namespace engine

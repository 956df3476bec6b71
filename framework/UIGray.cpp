// Greying swaps the material only; the canvas is told that what it draws changed.
#include "framework/UIGray.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/ui/UISystem.h"

using namespace engine;

std::shared_ptr<Material> UIGray::GrayMaterial() {
    if (!grayMat) {
        const Shader* shader = Shader::Find("Custom/UI-Gray");
        // A failed lookup leaves grayMat empty, so the next request searches again and warns
        // again.
        if (shader == nullptr) {
            Log::Warning("null");
            return nullptr;
        }
        grayMat = Material::Create(*shader);
        grayMat->name = "UI-Gray";
    }
    return grayMat;
}

void UIGray::SetUIGray(Graphic* image) {
    if (image == nullptr) return;
    // Without the shader this passes null, the same value Recovery uses, so the graphic falls back
    // to its default material and a custom one set earlier is replaced.
    image->SetMaterial(GrayMaterial());
    UISystem::NotifyHierarchyChanged();
}

void UIGray::Recovery(Graphic* image) {
    if (image == nullptr) return;
    image->SetMaterial(nullptr);
    UISystem::NotifyHierarchyChanged();
}

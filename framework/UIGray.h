// The grey look of locked buttons: one shared material with the shader "Custom/UI-Gray",
// made on first use. Without that shader images keep their own look.
#pragma once

#include "engine/core/GameContext.h"
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

class UIGray {
public:
    // Draws the graphic in grey.
    static void SetUIGray(engine::Graphic* image);
    // Back to the graphic's default material.
    static void Recovery(engine::Graphic* image);

    // The shared grey material; null (after the line "null") while the shader is missing,
    // asked for again on the next request.
    [[nodiscard]] static std::shared_ptr<engine::Material> GrayMaterial();

private:
    static inline engine::ContextField<std::shared_ptr<engine::Material>> grayMat;
};

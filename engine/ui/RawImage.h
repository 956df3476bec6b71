// A texture shown as it is over the rectangle (a part of it given by uvRect), such as a
// render texture a model camera draws into; tinted by the graphic's colour.
#pragma once

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    // Sizes the rectangle to the texture's size in pixels.
    void SetNativeSize();
    void PopulateMesh(UIMesh& mesh) override;

    std::shared_ptr<Texture> texture;     // null draws a plain rectangle
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // 0..1 of the texture, v up

protected:
    void OnCloned(const Component& original, const CloneContext& context) override;
};

ENGINE_COMPONENT(RawImage, Graphic);

}  // namespace engine

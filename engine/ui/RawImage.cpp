// Raw image mesh: one quad.
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// Draws the texture over the object's rectangle as a single tinted quad, and can size that
// rectangle to the part of the texture it shows. A clone shares its source's texture through the
// shared pointer.
void RawImage::OnCloned(const Component& original, const CloneContext& context) {
    Graphic::OnCloned(original, context);
    const auto& source = static_cast<const RawImage&>(original);
    texture = source.texture;
    uvRect = source.uvRect;
}

void RawImage::SetNativeSize() {
    RectTransform* rect = RectTransform::Cast(GetTransform());
    if (texture == nullptr || rect == nullptr) return;
    // Equal anchors make the size delta the whole size, so the parent adds nothing. A texture 256
    // wide with uvRect.width 0.5 gives a width of 128.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta(Vector2(static_cast<float>(texture->GetWidth()) * uvRect.width,
                               static_cast<float>(texture->GetHeight()) * uvRect.height));
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    mesh.UseTexture(texture.get());
    mesh.AddRect(LocalRect(), texture != nullptr ? uvRect : Rect(0.0f, 0.0f, 1.0f, 1.0f), color);
}

}  // namespace engine

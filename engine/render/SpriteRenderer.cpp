// World sprites: corners placed through the screen mapper, flips by swapping corners,
// nine-slices only when facing the camera (a sliced picture needs an upright rectangle).
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/detail/ScreenMapper.h"

namespace engine {

void SpriteRenderer::LoadSprite() {
    // Remember the path even when loading fails, so a missing sprite warns once.
    m_loadedPath = sprite.path;
    m_sprite = sprite.path.empty() ? nullptr : Sprite::Load(sprite.path);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> value) {
    m_sprite = std::move(value);
    sprite.path.clear();
    m_loadedPath.clear();
}

void SpriteRenderer::OnCloned(const Component& original, const CloneContext& context) {
    Renderer::OnCloned(original, context);
    // A sprite set in code has no path to reload from: the copy shows the same one.
    const auto& source = static_cast<const SpriteRenderer&>(original);
    m_sprite = source.m_sprite;
    m_loadedPath = source.m_loadedPath;
}

void SpriteRenderer::Draw(const RenderContext& context) {
    const std::shared_ptr<Sprite>& shown = GetSprite();
    if (!shown || !shown->GetTexture()) return;
    detail::ScreenMapper mapper(*this, context, facing);
    if (!mapper.IsVisible()) return;
    const Vector2 worldSize = (size.x != 0.0f || size.y != 0.0f) ? size : shown->GetWorldSize();
    const Vector2 low(-shown->pivot.x * worldSize.x, -shown->pivot.y * worldSize.y);
    const Vector2 high = low + worldSize;
    std::array<Vector2, 4> corners = {mapper.Map(low), mapper.Map({high.x, low.y}), mapper.Map(high),
                                      mapper.Map({low.x, high.y})};
    if (!mapper.IsVisible()) return;
    if (flipX) {
        std::swap(corners[0], corners[1]);
        std::swap(corners[2], corners[3]);
    }
    if (flipY) {
        std::swap(corners[0], corners[3]);
        std::swap(corners[1], corners[2]);
    }
    const Material& material = *GetSharedMaterial();
    const Color tint = material.ResolveColor(color);
    const Texture* texture = material.ResolveTexture(shown->GetTexture().get());
    if (drawMode == SpriteDrawMode::Sliced && facing == RendererFacing::Billboard && shown->HasBorder() &&
        !flipX && !flipY) {
        const float borderScale = mapper.GetPixelsPerUnit() / shown->pixelsPerUnit;
        context.device.DrawNineSlice(*texture, shown->GetUvRect(), shown->border,
                                     Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y),
                                     tint, borderScale);
        return;
    }
    context.device.DrawTextureQuad(texture, corners, shown->GetUvRect(), tint);
}

}  // namespace engine

// World text is rasterised at the whole pixel size nearest its projected size and the
// glyph quads scaled the rest of the way, so a label moving away does not fill the glyph
// cache with every fractional size.
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/detail/ScreenMapper.h"

namespace engine {

const std::shared_ptr<Font>& TextRenderer::GetFont() {
    if (!m_loaded || font.path != m_loadedPath) {
        m_loaded = true;
        m_loadedPath = font.path;
        m_font = font.path.empty() ? nullptr : Font::Load(font.path);
        if (!m_font) m_font = Font::Default();
    }
    return m_font;
}

void TextRenderer::Draw(const RenderContext& context) {
    if (text.empty()) return;
    const std::shared_ptr<Font>& shownFont = GetFont();
    if (!shownFont) return;
    detail::ScreenMapper mapper(*this, context, RendererFacing::Billboard);
    if (!mapper.IsVisible()) return;
    const float pixels = fontSize * mapper.GetPixelsPerUnit();
    if (pixels < 1.0f) return;
    const int pixelSize = Font::ToPixelSize(pixels);
    const float scale = pixels / static_cast<float>(pixelSize);
    const TextLayout layout = TextLayout::Build(*shownFont, static_cast<float>(pixelSize), text,
                                                TextLayoutDef{.alignment = alignment});
    const Vector2 blockSize = layout.size * scale;
    const Vector2 origin = mapper.GetAnchor();
    const Vector2 topLeft(origin.x - anchor.x * blockSize.x, origin.y + (1.0f - anchor.y) * blockSize.y);
    context.device.DrawText(*shownFont, layout, topLeft, GetSharedMaterial()->ResolveColor(color), {}, scale);
}

}  // namespace engine

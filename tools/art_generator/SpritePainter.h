// Paints one sprite with the engine's offscreen renderer: the shape filled, its outline
// inside the edge, then each part in order, then the glyph centred on top.
#pragma once

#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "tools/art_generator/ArtDescription.h"

namespace art {

// A null font skips glyphs (after a warning naming the sprite).
[[nodiscard]] engine::Image PaintSprite(const SpriteEntry& entry, const engine::Font* font);

}  // namespace art

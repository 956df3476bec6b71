// Text measurement and layout for every text the game shows (UI texts, world texts):
// UTF-8 in, lines of placed glyphs out; no kerning; lines break at "\n" and, given a
// width, at spaces (a word longer than the width breaks between letters). Deterministic
// with or without a window, so UI layout tests can pin widths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class Font;

enum class TextAlignment { Left, Center, Right };

struct TextLayoutDef {
    float maxWidth = 0.0f;                          // pixels; 0 or less: lines break only at "\n"
    float lineSpacing = 1.0f;                       // multiple of the font's line height between baselines
    TextAlignment alignment = TextAlignment::Left;  // within maxWidth, or within the widest line when 0
};

struct PlacedGlyph {
    uint32_t codepoint = 0;
    size_t byteIndex = 0;  // where the code point starts in the laid-out text (for colour ranges)
    float x = 0.0f;        // pen position from the block's left edge, pixels
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0.0f;     // advance sum (spaces dropped at a wrap are not counted)
    float baseline = 0.0f;  // distance from the block's top edge down to this line's baseline
};

struct TextLayout {
    int pixelSize = 0;
    float lineHeight = 0.0f;      // the font's line height at pixelSize
    std::vector<TextLine> lines;  // at least one, even for empty text
    Vector2 size;                 // width of the widest line; height of all lines

    [[nodiscard]] static TextLayout Build(const Font& font, float size, std::string_view text,
                                          const TextLayoutDef& def = {});
};

// Width and height the text takes at a pixel size; with maxWidth > 0, after wrapping.
// Empty text is zero wide and one line high.
[[nodiscard]] Vector2 MeasureText(const Font& font, float size, std::string_view text, float maxWidth = 0.0f);
// The width the text wants on one line per "\n"-separated line (a UI text's preferred width).
[[nodiscard]] float PreferredTextWidth(const Font& font, float size, std::string_view text);

}  // namespace engine

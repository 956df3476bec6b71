// Greedy line breaking. A line keeps the glyphs it shows and the pen position of each;
// spaces at a wrap point are dropped, so wrapped lines start flush with the left edge.
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/detail/Utf8.h"

namespace engine {
namespace {

struct Item {
    uint32_t codepoint = 0;
    size_t byteIndex = 0;
    float advance = 0.0f;
};

bool IsSpace(uint32_t codepoint) {
    return codepoint == ' ' || codepoint == 0x3000;
}

// Spaces before a wrap are dropped; at a paragraph's end they are kept and measured.
void EmitLine(TextLayout& layout, const std::vector<Item>& items, size_t begin, size_t end, bool atWrap) {
    TextLine line;
    float pen = 0.0f;
    size_t visibleEnd = end;
    while (atWrap && visibleEnd > begin && IsSpace(items[visibleEnd - 1].codepoint)) --visibleEnd;
    for (size_t i = begin; i < visibleEnd; ++i) {
        line.glyphs.push_back(PlacedGlyph{items[i].codepoint, items[i].byteIndex, pen});
        pen += items[i].advance;
    }
    line.width = pen;
    layout.lines.push_back(std::move(line));
}

// Breaks one "\n"-free paragraph into lines no wider than maxWidth (when positive).
void BreakParagraph(TextLayout& layout, const std::vector<Item>& items, float maxWidth) {
    if (maxWidth <= 0.0f || items.empty()) {
        EmitLine(layout, items, 0, items.size(), false);
        return;
    }
    size_t lineStart = 0;
    while (lineStart < items.size()) {
        // Wrapped lines do not start with spaces.
        if (lineStart > 0) {
            while (lineStart < items.size() && IsSpace(items[lineStart].codepoint)) ++lineStart;
            if (lineStart == items.size()) break;
        }
        float width = 0.0f;
        size_t i = lineStart;
        size_t lastBreak = lineStart;  // end of the last whole word that fits
        while (i < items.size()) {
            if (IsSpace(items[i].codepoint)) {
                lastBreak = i;
            } else if (width + items[i].advance > maxWidth && i > lineStart) {
                break;
            }
            width += items[i].advance;
            ++i;
        }
        if (i == items.size()) {
            EmitLine(layout, items, lineStart, i, false);
            break;
        }
        const size_t end = lastBreak > lineStart ? lastBreak : i;
        EmitLine(layout, items, lineStart, end, true);
        lineStart = end;
    }
}

}  // namespace

TextLayout TextLayout::Build(const Font& font, float size, std::string_view text, const TextLayoutDef& def) {
    TextLayout layout;
    layout.pixelSize = Font::ToPixelSize(size);
    layout.lineHeight = font.GetLineHeight(layout.pixelSize);
    std::vector<Item> paragraph;
    size_t index = 0;
    const auto flush = [&] {
        const size_t before = layout.lines.size();
        BreakParagraph(layout, paragraph, def.maxWidth);
        if (layout.lines.size() == before) EmitLine(layout, paragraph, 0, 0, false);
        paragraph.clear();
    };
    while (index < text.size()) {
        const size_t start = index;
        uint32_t codepoint = detail::DecodeUtf8(text, index);
        if (codepoint == '\n') {
            flush();
            continue;
        }
        // A tab is a space; other control characters take no room and draw nothing
        // (the font would show its box glyph for them).
        if (codepoint == '\t') codepoint = ' ';
        if (codepoint < 0x20 || codepoint == 0x7F) continue;
        paragraph.push_back(Item{codepoint, start, font.GetGlyph(codepoint, layout.pixelSize).advance});
    }
    flush();

    const float ascent = font.GetAscent(layout.pixelSize);
    const float advance = layout.lineHeight * def.lineSpacing;
    float widest = 0.0f;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    const float boxWidth = def.maxWidth > 0.0f ? def.maxWidth : widest;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        line.baseline = ascent + advance * static_cast<float>(i);
        float shift = 0.0f;
        if (def.alignment == TextAlignment::Center) shift = (boxWidth - line.width) * 0.5f;
        if (def.alignment == TextAlignment::Right) shift = boxWidth - line.width;
        for (PlacedGlyph& glyph : line.glyphs) glyph.x += shift;
    }
    layout.size = Vector2(widest, advance * static_cast<float>(layout.lines.size() - 1) + layout.lineHeight);
    return layout;
}

Vector2 MeasureText(const Font& font, float size, std::string_view text, float maxWidth) {
    return TextLayout::Build(font, size, text, TextLayoutDef{.maxWidth = maxWidth}).size;
}

float PreferredTextWidth(const Font& font, float size, std::string_view text) {
    return MeasureText(font, size, text, 0.0f).x;
}

}  // namespace engine

// Shapes are inset by half a pixel so their anti-aliasing-free edges stay inside the
// picture; the glyph is centred on its ink, not its line box, so letters look centred.
#include "tools/art_generator/SpritePainter.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/ShapePath.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/TextLayout.h"

namespace art {
namespace {

using engine::Mathf;
using engine::Rect;
using engine::ShapePath;
using engine::Vector2;

std::vector<Vector2> Outline(const SpriteEntry& entry, Rect box) {
    const Vector2 c = box.Center();
    const float hw = box.width * 0.5f;
    const float hh = box.height * 0.5f;
    switch (entry.shape) {
        case Shape::Circle:
            return ShapePath::Ellipse(c, Vector2(hw, hh), ShapePath::CircleSegments(Mathf::Max(hw, hh)));
        case Shape::Rect:
            return ShapePath::Rectangle(box);
        case Shape::RoundedRect:
            return ShapePath::RoundedRectangle(box, entry.cornerRadius, 12);
        case Shape::Capsule: {
            const float r = Mathf::Min(hw, hh);
            const Vector2 axis = hw >= hh ? Vector2(hw - r, 0) : Vector2(0, hh - r);
            return ShapePath::Capsule(c - axis, c + axis, r, ShapePath::CircleSegments(r));
        }
        case Shape::Diamond:
            return {{c.x, box.YMin()}, {box.XMax(), c.y}, {c.x, box.YMax()}, {box.XMin(), c.y}};
        case Shape::Triangle:
            return {{box.XMin(), box.YMin()}, {box.XMax(), box.YMin()}, {c.x, box.YMax()}};
        case Shape::Star: {
            std::vector<Vector2> points;
            for (int i = 0; i < 10; ++i) {
                const float angle = Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / 5.0f;
                const float scale = i % 2 == 0 ? 1.0f : 0.45f;
                points.emplace_back(c.x + hw * scale * std::cos(angle), c.y + hh * scale * std::sin(angle));
            }
            return points;
        }
    }
    return {};
}

void PaintGlyph(engine::SoftwareRenderDevice& device, const SpriteEntry& entry, const engine::Font& font) {
    const float size = entry.glyphSize > 0.0f
                           ? entry.glyphSize
                           : 0.6f * static_cast<float>(Mathf::Min(entry.width, entry.height));
    const engine::TextLayout layout = engine::TextLayout::Build(font, size, entry.glyph);
    // Ink bounds of the first line, from the glyph bitmaps.
    float inkLeft = 1e9f, inkRight = -1e9f, inkTop = -1e9f, inkBottom = 1e9f;
    for (const engine::PlacedGlyph& placed : layout.lines.front().glyphs) {
        const engine::Glyph& glyph = font.GetGlyph(placed.codepoint, layout.pixelSize);
        if (glyph.width == 0) continue;
        inkLeft = Mathf::Min(inkLeft, placed.x + static_cast<float>(glyph.bearingX));
        inkRight = Mathf::Max(inkRight, placed.x + static_cast<float>(glyph.bearingX + glyph.width));
        inkTop = Mathf::Max(inkTop, static_cast<float>(glyph.bearingY));
        inkBottom = Mathf::Min(inkBottom, static_cast<float>(glyph.bearingY - glyph.height));
    }
    if (inkRight < inkLeft) return;
    const float baseline = layout.lines.front().baseline;
    const float left = static_cast<float>(entry.width) * 0.5f - (inkLeft + inkRight) * 0.5f;
    const float baselineY = static_cast<float>(entry.height) * 0.5f - (inkTop + inkBottom) * 0.5f;
    device.DrawText(font, layout, Vector2(left, baselineY + baseline), entry.glyphColor);
}

}  // namespace

engine::Image PaintSprite(const SpriteEntry& entry, const engine::Font* font) {
    engine::SoftwareRenderDevice device(entry.width, entry.height);
    const Rect box(0.5f, 0.5f, static_cast<float>(entry.width) - 1.0f,
                   static_cast<float>(entry.height) - 1.0f);
    const std::vector<Vector2> outline = Outline(entry, box);
    device.FillPolygon(outline, entry.fill);
    if (entry.shadeShare > 0.0f && entry.shade.a > 0.0f) {
        device.PushClipRect(Rect(0.0f, 0.0f, static_cast<float>(entry.width),
                                 static_cast<float>(entry.height) * entry.shadeShare));
        device.FillPolygon(outline, entry.shade);
        device.PopClipRect();
    }
    if (entry.outlineWidth > 0.0f && entry.outline.a > 0.0f)
        device.DrawPolygon(outline, entry.outline, entry.outlineWidth);
    if (!entry.glyph.empty()) {
        if (font != nullptr) {
            PaintGlyph(device, entry, *font);
        } else {
            engine::Log::Warning("Art: no font, so \"{}\" has no glyph", entry.path);
        }
    }
    return device.GetImage();
}

}  // namespace art

// Shapes are inset by half a pixel so their anti-aliasing-free edges stay inside the
// picture; the glyph is centred on its ink, not its line box, so letters look centred.
// Parts are built around their own centre, shaded, rotated, placed and mirrored as
// point lists, so one shape code serves the whole sprite and every layer on it.
#include "tools/art_generator/SpritePainter.h"

#include <algorithm>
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

// Rounds every corner with a quadratic curve between the points `radius` along its two
// edges (at most half of either edge), so rounded polygons need no arc geometry.
std::vector<Vector2> RoundCorners(const std::vector<Vector2>& corners, float radius) {
    // Written as a negation so that NaN also returns the corners unchanged.
    if (!(radius > 0.0f) || corners.size() < 3) return corners;
    constexpr int kSteps = 8;
    std::vector<Vector2> points;
    const size_t n = corners.size();
    // Each corner becomes nine points, so a square turns into 36.
    for (size_t i = 0; i < n; ++i) {
        const Vector2 prev = corners[(i + n - 1) % n];
        const Vector2 here = corners[i];
        const Vector2 next = corners[(i + 1) % n];
        // Stopping at half the edge keeps the curves of two neighbouring corners from overlapping:
        // on an edge of 10 a radius of 8 is cut to 5.
        const float toPrev = Mathf::Min(radius, (prev - here).Magnitude() * 0.5f);
        const float toNext = Mathf::Min(radius, (next - here).Magnitude() * 0.5f);
        const Vector2 from = here + (prev - here).Normalized() * toPrev;
        const Vector2 to = here + (next - here).Normalized() * toNext;
        for (int step = 0; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            const float u = 1.0f - t;
            // The corner itself is the control point and is not touched: halfway, the curve takes
            // a quarter of `from`, half of `here` and a quarter of `to`.
            points.push_back(from * (u * u) + here * (2.0f * u * t) + to * (t * t));
        }
    }
    return points;
}

// A circle at the bottom of the box drawn out to a point at its top: the two tangents
// from the tip meet the circle where the angle to the tip has cosine r / distance.
std::vector<Vector2> Teardrop(Rect box) {
    const float r = Mathf::Min(box.width, box.height) * 0.5f;
    const Vector2 center(box.Center().x, box.YMin() + r);
    const Vector2 tip(center.x, box.YMax());
    const float distance = tip.y - center.y;
    const int segments = ShapePath::CircleSegments(r);
    // When the tip hardly clears the circle there is no useful tangent, and acos has no result for
    // a ratio above 1. A 40 x 40 box has r and distance both 20 and becomes a plain circle.
    if (distance <= r * 1.01f) return ShapePath::Circle(center, r, segments);
    // For a 40 x 60 box r is 20 and distance 40, so the spread is 60 degrees. The arc then runs
    // from 150 to 390 degrees, around the bottom, and the closing edges to the tip form the
    // straight sides.
    const float spread = std::acos(r / distance);
    const float first = Mathf::PI * 0.5f + spread;
    const float last = Mathf::PI * 2.5f - spread;
    std::vector<Vector2> points{tip};
    const int steps =
        Mathf::Max(8, static_cast<int>(static_cast<float>(segments) * (last - first) / (2 * Mathf::PI)));
    for (int i = 0; i <= steps; ++i) {
        const float angle = first + (last - first) * static_cast<float>(i) / static_cast<float>(steps);
        points.emplace_back(center.x + r * std::cos(angle), center.y + r * std::sin(angle));
    }
    return points;
}

// Returns the shape's corner points inside `box`, with no fill or stroke. PaintSprite passes a box
// in picture coordinates, PaintPart one centred on the origin.
std::vector<Vector2> Outline(Shape shape, Rect box, float cornerRadius) {
    const Vector2 c = box.Center();
    const float hw = box.width * 0.5f;
    const float hh = box.height * 0.5f;
    switch (shape) {
        case Shape::Circle:
        case Shape::Ellipse:
            // The segment count follows the longer half-axis, so a stretched ellipse is as smooth
            // as a circle of that radius.
            return ShapePath::Ellipse(c, Vector2(hw, hh), ShapePath::CircleSegments(Mathf::Max(hw, hh)));
        case Shape::Rect:
            return ShapePath::Rectangle(box);
        case Shape::RoundedRect:
            return ShapePath::RoundedRectangle(box, cornerRadius, 12);
        case Shape::Capsule: {
            // The round ends take the shorter half-side as radius and lie along the longer
            // direction: a 100 x 40 box has r = 20 and end centres 30 to either side of the
            // middle.
            const float r = Mathf::Min(hw, hh);
            const Vector2 axis = hw >= hh ? Vector2(hw - r, 0) : Vector2(0, hh - r);
            return ShapePath::Capsule(c - axis, c + axis, r, ShapePath::CircleSegments(r));
        }
        case Shape::Diamond:
            return {{c.x, box.YMin()}, {box.XMax(), c.y}, {c.x, box.YMax()}, {box.XMin(), c.y}};
        case Shape::Triangle:
            return {{box.XMin(), box.YMin()}, {box.XMax(), box.YMin()}, {c.x, box.YMax()}};
        case Shape::RoundedTriangle:
            // Without a given radius the corners get 40% of the shorter half-side, so a 40 x 40
            // box uses 8.
            return RoundCorners({{box.XMin(), box.YMin()}, {box.XMax(), box.YMin()}, {c.x, box.YMax()}},
                                cornerRadius > 0.0f ? cornerRadius : Mathf::Min(hw, hh) * 0.4f);
        case Shape::Teardrop:
            return Teardrop(box);
        case Shape::Star: {
            std::vector<Vector2> points;
            // Ten points, 36 degrees apart, start at the top and alternate between the box's full
            // reach and 45% of it.
            for (int i = 0; i < 10; ++i) {
                const float angle = Mathf::PI * 0.5f + Mathf::PI * static_cast<float>(i) / 5.0f;
                const float scale = i % 2 == 0 ? 1.0f : 0.45f;
                points.emplace_back(c.x + hw * scale * std::cos(angle), c.y + hh * scale * std::sin(angle));
            }
            return points;
        }
        case Shape::Polygon:
            break;  // parts carry their own points
    }
    return {};
}

// The part of a polygon below the line y = limit (Sutherland-Hodgman against one edge).
std::vector<Vector2> ClipBelow(const std::vector<Vector2>& points, float limit) {
    std::vector<Vector2> clipped;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % n];
        const bool aIn = a.y <= limit;
        const bool bIn = b.y <= limit;
        // A point on the line counts as inside. An edge that crosses adds its crossing point, so
        // the result stays a closed outline in the same order.
        if (aIn) clipped.push_back(a);
        if (aIn != bIn) {
            // One end is inside and the other is not, so the two heights differ and the divisor is
            // not zero. From y = 0 to y = 10 with a limit of 4, t is 0.4.
            const float t = (limit - a.y) / (b.y - a.y);
            clipped.emplace_back(a.x + (b.x - a.x) * t, limit);
        }
    }
    return clipped;
}

// Rotates the part's own outline about its centre, moves it to its place on the sprite
// and mirrors it if asked (reversed, so the outline keeps its winding).
std::vector<Vector2> Place(std::vector<Vector2> points, const SpritePart& part, Vector2 spriteCenter,
                           bool mirrored) {
    const float angle = part.rotationDegrees * Mathf::Deg2Rad;
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    for (Vector2& p : points) {
        // `q` is built from both old coordinates before `p` is overwritten. Mirroring comes after
        // rotation and placement, so it flips about the sprite's middle: a part at x = 10 gets its
        // copy at x = -10, turned the other way.
        Vector2 q(p.x * cosA - p.y * sinA + part.at.x, p.x * sinA + p.y * cosA + part.at.y);
        if (mirrored) q.x = -q.x;
        p = spriteCenter + q;
    }
    if (mirrored) std::reverse(points.begin(), points.end());
    return points;
}

// The outline and its band are worked out once around the origin. Place takes its points by value,
// so both copies start from the same unrotated lists.
void PaintPart(engine::SoftwareRenderDevice& device, const SpritePart& part, Vector2 spriteCenter) {
    const Rect box(-part.size.x * 0.5f, -part.size.y * 0.5f, part.size.x, part.size.y);
    std::vector<Vector2> local = part.shape == Shape::Polygon ? RoundCorners(part.points, part.cornerRadius)
                                                              : Outline(part.shape, box, part.cornerRadius);
    if (local.size() < 3) return;
    std::vector<Vector2> band;
    // The band is cut before rotation, so it turns together with the part. Its height comes from
    // the real points rather than the box, since a polygon's box is ignored: points from -20 to 20
    // with a share of 0.25 put the limit at -10.
    if (part.shadeShare > 0.0f && part.shade.a > 0.0f) {
        float bottom = local.front().y, top = local.front().y;
        for (Vector2 p : local) {
            bottom = Mathf::Min(bottom, p.y);
            top = Mathf::Max(top, p.y);
        }
        band = ClipBelow(local, bottom + (top - bottom) * part.shadeShare);
    }
    // Each copy is finished with fill, band and outline before the next begins, so the mirrored
    // one covers the first where they overlap.
    for (int copy = 0; copy < (part.mirror ? 2 : 1); ++copy) {
        const bool mirrored = copy == 1;
        const std::vector<Vector2> outline = Place(local, part, spriteCenter, mirrored);
        device.FillPolygon(outline, part.fill);
        if (band.size() >= 3) device.FillPolygon(Place(band, part, spriteCenter, mirrored), part.shade);
        if (part.outlineWidth > 0.0f && part.outline.a > 0.0f)
            device.DrawPolygon(outline, part.outline, part.outlineWidth);
    }
}

void PaintGlyph(engine::SoftwareRenderDevice& device, const SpriteEntry& entry, const engine::Font& font) {
    const float size = entry.glyphSize > 0.0f
                           ? entry.glyphSize
                           : 0.6f * static_cast<float>(Mathf::Min(entry.width, entry.height));
    // The glyph must not be empty here, since the first line is read below; PaintSprite checks
    // that.
    const engine::TextLayout layout = engine::TextLayout::Build(font, size, entry.glyph);
    // Ink bounds of the first line, from the glyph bitmaps.
    float inkLeft = 1e9f, inkRight = -1e9f, inkTop = -1e9f, inkBottom = 1e9f;
    for (const engine::PlacedGlyph& placed : layout.lines.front().glyphs) {
        const engine::Glyph& glyph = font.GetGlyph(placed.codepoint, layout.pixelSize);
        // Characters without ink, such as spaces, must not widen the bounds. If every character is
        // skipped the starting values stay crossed, and the test after the loop leaves without
        // drawing.
        if (glyph.width == 0) continue;
        inkLeft = Mathf::Min(inkLeft, placed.x + static_cast<float>(glyph.bearingX));
        inkRight = Mathf::Max(inkRight, placed.x + static_cast<float>(glyph.bearingX + glyph.width));
        inkTop = Mathf::Max(inkTop, static_cast<float>(glyph.bearingY));
        inkBottom = Mathf::Min(inkBottom, static_cast<float>(glyph.bearingY - glyph.height));
    }
    if (inkRight < inkLeft) return;
    const float baseline = layout.lines.front().baseline;
    // Shifts the text so the middle of its ink falls on the middle of the sprite. At a width of 64
    // with ink from 2 to 22, left is 32 - 12 = 20 and the ink covers 22 to 42.
    const float left = static_cast<float>(entry.width) * 0.5f - (inkLeft + inkRight) * 0.5f;
    // The ink's top and bottom are measured upwards from the baseline. At a height of 64 with ink
    // from -4 to 20, the baseline goes to 24 and the ink covers 20 to 44.
    const float baselineY = static_cast<float>(entry.height) * 0.5f - (inkTop + inkBottom) * 0.5f;
    device.DrawText(font, layout, Vector2(left, baselineY + baseline), entry.glyphColor);
}

}  // namespace

// Paints the base shape, then the parts in list order, then the glyph, so later layers cover
// earlier ones. `font` may be null.
engine::Image PaintSprite(const SpriteEntry& entry, const engine::Font* font) {
    engine::SoftwareRenderDevice device(entry.width, entry.height);
    const Rect box(0.5f, 0.5f, static_cast<float>(entry.width) - 1.0f,
                   static_cast<float>(entry.height) - 1.0f);
    if (entry.hasBaseShape) {
        const std::vector<Vector2> outline = Outline(entry.shape, box, entry.cornerRadius);
        device.FillPolygon(outline, entry.fill);
        if (entry.shadeShare > 0.0f && entry.shade.a > 0.0f) {
            // The base shape is not rotated, so a clip rectangle is enough to cut its band. The
            // share is taken from the full sprite height: 0.25 of 64 keeps the lowest 16 pixels.
            // The clip is removed before the outline is drawn.
            device.PushClipRect(Rect(0.0f, 0.0f, static_cast<float>(entry.width),
                                     static_cast<float>(entry.height) * entry.shadeShare));
            device.FillPolygon(outline, entry.shade);
            device.PopClipRect();
        }
        if (entry.outlineWidth > 0.0f && entry.outline.a > 0.0f)
            device.DrawPolygon(outline, entry.outline, entry.outlineWidth);
    }
    const Vector2 center(static_cast<float>(entry.width) * 0.5f, static_cast<float>(entry.height) * 0.5f);
    for (const SpritePart& part : entry.parts) PaintPart(device, part, center);
    if (!entry.glyph.empty()) {
        if (font != nullptr) {
            PaintGlyph(device, entry, *font);
        } else {
            // A missing font costs only the text: the sprite is still returned with its shape and
            // parts.
            engine::Log::Warning("Art: no font, so \"{}\" has no glyph", entry.path);
        }
    }
    return device.GetImage();
}

}  // namespace art

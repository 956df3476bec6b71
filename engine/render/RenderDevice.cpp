// Shape, texture and text drawing shared by every back end: each call becomes indexed
// triangles handed to DrawGeometry. Fans share edges, which the back ends fill once
// (top-left rule), so translucent shapes show no seams.
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/ShapePath.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Miters longer than this many line widths are cut short (very sharp corners).
constexpr float kMiterLimit = 4.0f;

// Shoelace sum, positive for a counter-clockwise outline. The unit square (0,0), (1,0), (1,1),
// (0,1) sums to 2 and gives 1; in reverse order it gives -1.
float SignedArea(std::span<const Vector2> points) {
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Looks for turns in both directions, so either winding is accepted. Corners in a straight line
// give 0 and do not count.
bool IsConvex(std::span<const Vector2> points) {
    bool positive = false;
    bool negative = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const float turn = Cross(points[i], points[(i + 1) % points.size()], points[(i + 2) % points.size()]);
        if (turn > 0.0f) positive = true;
        if (turn < 0.0f) negative = true;
        if (positive && negative) return false;
    }
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

Vertex MakeVertex(Vector2 position, Color32 color, Vector2 uv = {}) {
    return Vertex{position, color, uv};
}

Rect Intersect(Rect a, Rect b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    // The outer max turns disjoint rectangles into an empty one instead of a negative size: spans
    // 0..10 and 20..30 give xMin 20 and xMax 20.
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Edges are rounded, not position and size, so two rectangles sharing an edge still share it
// afterwards. A span of 0.4..2.6 becomes 0..3.
Rect SnapToPixels(Rect rect) {
    return Rect::MinMaxRect(std::round(rect.XMin()), std::round(rect.YMin()), std::round(rect.XMax()),
                            std::round(rect.YMax()));
}

}  // namespace

// ---- Target and clipping -------------------------------------------------------------------

void RenderDevice::SetRenderTarget(RenderTexture* target) {
    m_target = target;
    // Clips do not carry over between targets. A pop for a rectangle pushed before the switch
    // would find the stack empty and log an error.
    m_clipStack.clear();
    ApplyRenderTarget(target);
    ApplyClipRect(std::nullopt);
}

void RenderDevice::PushClipRect(Rect rect) {
    if (rect.width < 0.0f || rect.height < 0.0f)
        rect = Rect::MinMaxRect(rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax());
    Rect clip = SnapToPixels(rect);
    // Each entry is already cut by those below it, so intersecting with the top one is enough and
    // a pop restores the outer clip directly. Pushing 0..100 and then 50..150 stores 50..100.
    if (!m_clipStack.empty()) clip = Intersect(m_clipStack.back(), clip);
    m_clipStack.push_back(clip);
    ApplyClipRect(clip);
}

void RenderDevice::PopClipRect() {
    if (m_clipStack.empty()) {
        Log::Error("Render: PopClipRect without a matching PushClipRect");
        return;
    }
    m_clipStack.pop_back();
    // When the last entry is gone this passes nullopt, which SetRenderTarget also uses for no
    // clipping.
    ApplyClipRect(GetClipRect());
}

std::optional<Rect> RenderDevice::GetClipRect() const {
    if (m_clipStack.empty()) return std::nullopt;
    return m_clipStack.back();
}

// ---- Shapes --------------------------------------------------------------------------------

void RenderDevice::FillPoints(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    FillConvexSolid(points, color.ToColor32());
}

// The outline must be convex, in either winding. The shared vertex and index buffers are
// overwritten, so points must not refer to m_vertices.
void RenderDevice::FillConvexSolid(std::span<const Vector2> points, Color32 c) {
    if (points.size() < 3) return;
    m_vertices.clear();
    m_indices.clear();
    for (Vector2 p : points) m_vertices.push_back(MakeVertex(p, c));
    // A strip zig-zagging down from the highest corner rather than a fan: any triangulation
    // of a convex outline covers the same pixels once each, and this one gives short, wide
    // triangles that a rasteriser walks in few rows, where a fan's slivers each span the
    // whole height.
    const auto n = static_cast<uint32_t>(points.size());
    uint32_t top = 0;
    for (uint32_t i = 1; i < n; ++i) {
        if (points[i].y > points[top].y) top = i;
    }
    // Adding n before subtracting keeps the unsigned index from wrapping below zero when top is 0.
    uint32_t left = (top + n - 1) % n;
    uint32_t right = (top + 1) % n;
    m_indices.insert(m_indices.end(), {top, right, left});
    // The two sides advance in turn until they are neighbours, giving n - 2 triangles in the
    // outline's winding. Six points with top 0 give (0,1,5), (1,2,5), (5,2,4) and (2,3,4).
    for (bool stepRight = true; (right + 1) % n != left; stepRight = !stepRight) {
        if (stepRight) {
            const uint32_t next = (right + 1) % n;
            m_indices.insert(m_indices.end(), {right, next, left});
            right = next;
        } else {
            const uint32_t next = (left + n - 1) % n;
            m_indices.insert(m_indices.end(), {left, right, next});
            left = next;
        }
    }
    DrawGeometry(nullptr, m_vertices, m_indices);
}

void RenderDevice::FillRect(Rect rect, Color color) {
    ShapePath::Rectangle(rect, m_outline);
    FillPoints(m_outline, color);
}

void RenderDevice::DrawRect(Rect rect, Color color, float thickness) {
    const float half = std::min(std::abs(rect.width), std::abs(rect.height)) * 0.5f;
    // Once the border reaches the middle of the shorter side no hole remains, and insetting
    // further would cross the edges over. A 10 x 4 rectangle is filled from thickness 2 up.
    if (thickness >= half) {
        FillRect(rect, color);
        return;
    }
    ShapePath::Rectangle(rect, m_outline);
    DrawRing(m_outline, color, thickness);
}

void RenderDevice::FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    const Vector2 points[] = {a, b, c};
    FillPoints(points, color);
}

void RenderDevice::FillConvexPolygon(std::span<const Vector2> points, Color color) {
    FillPoints(points, color);
}

// Convex outlines take the cheaper strip. Others lose one corner at a time: a corner is cut off as
// a triangle when it bends outwards and no other remaining point lies in it.
void RenderDevice::FillPolygon(std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    if (IsConvex(points)) {
        FillPoints(points, color);
        return;
    }
    // Ear clipping on a counter-clockwise copy of the indices.
    std::vector<uint32_t> remaining(points.size());
    for (uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    // The index order is reversed, not the points, so indices still match the vertices pushed
    // below. The corner tests need counter-clockwise order.
    if (SignedArea(points) < 0.0f) std::reverse(remaining.begin(), remaining.end());
    const Color32 c = color.ToColor32();
    m_vertices.clear();
    m_indices.clear();
    for (Vector2 p : points) m_vertices.push_back(MakeVertex(p, c));
    size_t guard = remaining.size() * remaining.size();
    while (remaining.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < remaining.size(); ++i) {
            const uint32_t ia = remaining[(i + remaining.size() - 1) % remaining.size()];
            const uint32_t ib = remaining[i];
            const uint32_t ic = remaining[(i + 1) % remaining.size()];
            const Vector2 a = points[ia], b = points[ib], cc = points[ic];
            // The test also skips corners lying in a straight line, whose triangle has no area.
            if (Cross(a, b, cc) <= 0.0f) continue;  // reflex corner
            bool contains = false;
            for (uint32_t other : remaining) {
                // The triangle's own corners lie on its boundary and would count as inside.
                if (other == ia || other == ib || other == ic) continue;
                if (InsideTriangle(points[other], a, b, cc)) {
                    contains = true;
                    break;
                }
            }
            // In the L shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), corner 0 is refused because
            // (1,1) lies on its triangle's edge; corner 1 is then cut as (0,1,2).
            if (contains) continue;
            m_indices.insert(m_indices.end(), {ia, ib, ic});
            // Leaving the scan after the erase is necessary, as the neighbours of the remaining
            // corners have changed; the next round starts from the first one.
            remaining.erase(remaining.begin() + static_cast<ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-crossing input: draw what was clipped so far
    }
    // The last three corners form the final triangle. After an early stop more than three are left
    // and nothing is added.
    if (remaining.size() == 3) m_indices.insert(m_indices.end(), {remaining[0], remaining[1], remaining[2]});
    DrawGeometry(nullptr, m_vertices, m_indices);
}

void RenderDevice::DrawRing(std::span<const Vector2> outer, Color color, float thickness) {
    // InsetOf leaves its result in m_inset, which stays valid until the next inset. When it
    // refuses, nothing is drawn.
    if (InsetOf(outer, thickness)) FillBandSolid(outer, m_inset, color.ToColor32());
}

void RenderDevice::FillConvexPolygonOutlined(std::span<const Vector2> points, Color fill, Color outline,
                                             float thickness) {
    if (points.size() < 3) return;
    // Without a usable thickness the shape is still filled, just without its outline.
    if (InsetOf(points, thickness)) {
        FillSolidWithBand(points, fill.ToColor32(), m_inset, outline.ToColor32());
    } else {
        FillConvexSolid(points, fill.ToColor32());
    }
}

void RenderDevice::FillSolidWithBand(std::span<const Vector2> outer, Color32 fill,
                                     std::span<const Vector2> inner, Color32 band) {
    // The fill covers the whole shape and the band goes on top, so a translucent band shows the
    // fill through it.
    FillConvexSolid(outer, fill);
    FillBandSolid(outer, inner, band);
}

// Moves each corner inwards so that the edges shift by thickness, writing one point per input
// point to m_inset. The negated comparison also refuses NaN. The input must not be m_inset itself,
// which is cleared before the corners are read.
bool RenderDevice::InsetOf(std::span<const Vector2> outer, float thickness) {
    const size_t n = outer.size();
    if (n < 3 || !(thickness > 0.0f)) return false;
    // Inward is to the left of each edge of a counter-clockwise outline.
    const float side = SignedArea(outer) >= 0.0f ? 1.0f : -1.0f;
    const auto leftNormal = [&](Vector2 from, Vector2 to) {
        const Vector2 d = (to - from).Normalized();
        // Turning the direction a quarter to the left points inwards for counter-clockwise order;
        // side flips it for clockwise. The edge (0,0) to (10,0) of a counter-clockwise square
        // gives (0,1).
        return Vector2(-d.y, d.x) * side;
    };
    m_inset.clear();
    // Each edge's normal serves the corners at both its ends.
    Vector2 n1 = leftNormal(outer[n - 1], outer[0]);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 here = outer[i];
        const Vector2 next = outer[i + 1 == n ? 0 : i + 1];
        const Vector2 n2 = leftNormal(here, next);
        Vector2 miter = (n1 + n2).Normalized();
        float length = thickness;
        // Cosine of the angle between the corner direction and the edge normal. Dividing by it
        // lengthens the step so both edges move by the full thickness.
        const float cosHalf = Vector2::Dot(miter, n1);
        if (miter.SqrMagnitude() < 0.5f) {
            // Opposite normals cancel out and leave no direction to normalise, so the corner moves
            // along the previous edge's normal by the plain thickness.
            miter = n1;  // the outline doubles back on itself
        } else if (cosHalf > 1e-4f) {
            // For a square corner cosHalf is about 0.707, so thickness 2 gives 2.83 and corner
            // (0,0) moves to (2,2). The limit would stop it at 8.
            length = std::min(thickness / cosHalf, thickness * kMiterLimit);
        }
        m_inset.push_back(here + miter * length);
        n1 = n2;
    }
    return true;
}

// Joins two outlines point by point, so both need the same count; otherwise nothing is drawn.
void RenderDevice::FillBandSolid(std::span<const Vector2> outer, std::span<const Vector2> inner, Color32 c) {
    const size_t n = outer.size();
    if (n < 3 || inner.size() != n) return;
    m_vertices.clear();
    m_indices.clear();
    for (size_t i = 0; i < n; ++i) {
        m_vertices.push_back(MakeVertex(outer[i], c));
        m_vertices.push_back(MakeVertex(inner[i], c));
    }
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t j = static_cast<uint32_t>((i + 1) % n);
        // Outer and inner points alternate, so point i sits at 2i and 2i + 1. With four points the
        // last quad joins 6 and 7 back to 0 and 1, which closes the band.
        const uint32_t o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * j, i1 = 2 * j + 1;
        m_indices.insert(m_indices.end(), {o0, o1, i1, o0, i1, i0});
    }
    DrawGeometry(nullptr, m_vertices, m_indices);
}

void RenderDevice::DrawPolygon(std::span<const Vector2> points, Color color, float thickness) {
    DrawRing(points, color, thickness);
}

void RenderDevice::DrawLine(Vector2 from, Vector2 to, Color color, float thickness) {
    const Vector2 d = to - from;
    if (d.SqrMagnitude() <= 0.0f || !(thickness > 0.0f)) return;
    // Half the thickness goes to each side, and the ends stay flat at the end points. From (0,0)
    // to (10,0) at thickness 2 the corners are (0,-1), (10,-1), (10,1) and (0,1).
    const Vector2 n = Vector2(-d.y, d.x).Normalized() * (thickness * 0.5f);
    const Vector2 points[] = {from - n, to - n, to + n, from + n};
    FillPoints(points, color);
}

void RenderDevice::FillCircle(Vector2 center, float radius, Color color) {
    // Written as a negation so that NaN is refused along with zero and negative radii.
    if (!(radius > 0.0f)) return;
    ShapePath::Ellipse(center, Vector2(radius, radius), ShapePath::CircleSegments(radius), m_outline);
    FillPoints(m_outline, color);
}

void RenderDevice::DrawCircle(Vector2 center, float radius, Color color, float thickness) {
    if (!(radius > 0.0f)) return;
    // A ring as thick as the radius has no hole left, so it becomes a filled circle.
    if (thickness >= radius) {
        FillCircle(center, radius, color);
        return;
    }
    ShapePath::Ellipse(center, Vector2(radius, radius), ShapePath::CircleSegments(radius), m_outline);
    DrawRing(m_outline, color, thickness);
}

void RenderDevice::FillCapsule(Vector2 a, Vector2 b, float radius, Color color) {
    if (!(radius > 0.0f)) return;
    ShapePath::Capsule(a, b, radius, ShapePath::CircleSegments(radius), m_outline);
    FillPoints(m_outline, color);
}

void RenderDevice::DrawCapsule(Vector2 a, Vector2 b, float radius, Color color, float thickness) {
    if (!(radius > 0.0f)) return;
    // The sides are one radius from the centre line, so at this thickness the hole closes and the
    // plain fill is used.
    if (thickness >= radius) {
        FillCapsule(a, b, radius, color);
        return;
    }
    ShapePath::Capsule(a, b, radius, ShapePath::CircleSegments(radius), m_outline);
    DrawRing(m_outline, color, thickness);
}

// ---- Textures and sprites --------------------------------------------------------------------

void RenderDevice::DrawTexture(const Texture& texture, Rect dest, Color tint, Rect uv, BlendMode blend) {
    // Counter-clockwise from the bottom left; DrawTextureQuad assigns its texture coordinates in
    // the same order.
    const std::array<Vector2, 4> corners = {
        Vector2(dest.XMin(), dest.YMin()), Vector2(dest.XMax(), dest.YMin()),
        Vector2(dest.XMax(), dest.YMax()), Vector2(dest.XMin(), dest.YMax())};
    DrawTextureQuad(&texture, corners, uv, tint, blend);
}

// The corners need not form an upright rectangle, but their order decides which part of uv each
// one gets. Local arrays are used, so the shared buffers keep their contents.
void RenderDevice::DrawTextureQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                                   Color tint, BlendMode blend) {
    const Color32 c = tint.ToColor32();
    const Vertex vertices[] = {
        MakeVertex(corners[0], c, {uv.XMin(), uv.YMin()}), MakeVertex(corners[1], c, {uv.XMax(), uv.YMin()}),
        MakeVertex(corners[2], c, {uv.XMax(), uv.YMax()}), MakeVertex(corners[3], c, {uv.XMin(), uv.YMax()})};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    DrawGeometry(texture, vertices, indices, blend);
}

void RenderDevice::DrawSprite(const Sprite& sprite, Rect dest, Color tint) {
    if (!sprite.GetTexture()) return;
    DrawTexture(*sprite.GetTexture(), dest, tint, sprite.GetUvRect());
}

void RenderDevice::DrawNineSlice(const Sprite& sprite, Rect dest, Color tint, float borderScale) {
    const Texture* texture = sprite.GetTexture().get();
    if (texture == nullptr) return;
    DrawNineSlice(*texture, sprite.GetUvRect(), sprite.border, dest, tint, borderScale);
}

void RenderDevice::DrawNineSlice(const Texture& texture, Rect uv, Vector4 border, Rect dest, Color tint,
                                 float borderScale) {
    // The border holds left, bottom, right and top in x, y, z and w. With none set, a single quad
    // gives the same picture.
    if (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0) {
        DrawTexture(texture, dest, tint, uv);
        return;
    }
    dest = Rect::MinMaxRect(dest.XMin(), dest.YMin(), dest.XMax(), dest.YMax());
    float left = border.x * borderScale, bottom = border.y * borderScale;
    float right = border.z * borderScale, top = border.w * borderScale;
    // Borders wider than the target shrink together, keeping their proportion. Left 20 and right
    // 20 in a width of 30 scale by 0.75 to 15 each, and the middle column gets no width.
    if (left + right > dest.width && left + right > 0.0f) {
        const float shrink = dest.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > dest.height && bottom + top > 0.0f) {
        const float shrink = dest.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    // At least 1, so the divisions below stay defined for a texture without size.
    const float texW = static_cast<float>(std::max(texture.GetWidth(), 1));
    const float texH = static_cast<float>(std::max(texture.GetHeight(), 1));
    const float xs[4] = {dest.XMin(), dest.XMin() + left, dest.XMax() - right, dest.XMax()};
    const float ys[4] = {dest.YMin(), dest.YMin() + bottom, dest.YMax() - top, dest.YMax()};
    // Texture cuts use the border in texels, untouched by borderScale or shrinking, which affect
    // the drawn size only. A border of 16 in a 64 texel wide texture lies 0.25 in from the edge.
    const float us[4] = {uv.XMin(), uv.XMin() + border.x / texW, uv.XMax() - border.z / texW, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + border.y / texH, uv.YMax() - border.w / texH, uv.YMax()};
    const Color32 c = tint.ToColor32();
    m_vertices.clear();
    m_indices.clear();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            m_vertices.push_back(MakeVertex({xs[col], ys[row]}, c, {us[col], vs[row]}));
    }
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t col = 0; col < 3; ++col) {
            // The 4 x 4 grid is stored row by row from the bottom, so the vertex above is 4
            // further on. The middle cell has corners 5, 6, 10 and 9.
            const uint32_t bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
            m_indices.insert(m_indices.end(), {bl, br, tr, bl, tr, tl});
        }
    }
    DrawGeometry(&texture, m_vertices, m_indices);
}

// ---- Text ------------------------------------------------------------------------------------

void RenderDevice::DrawText(const Font& font, const TextLayout& layout, Vector2 topLeft, Color color,
                            std::span<const TextColorRange> colors, float scale) {
    if (!(scale > 0.0f)) return;
    // At scale 1 glyphs sit on whole pixels, so their bitmaps are copied texel for texel.
    const bool snap = scale == 1.0f;
    if (snap) topLeft = Vector2(std::round(topLeft.x), std::round(topLeft.y));
    m_vertices.clear();
    m_indices.clear();
    const Texture* batchTexture = nullptr;
    // Quads collect until the atlas changes, because one DrawGeometry call takes one texture.
    // Empty batches are skipped, as before the first glyph.
    const auto flush = [&] {
        if (!m_indices.empty()) DrawGeometry(batchTexture, m_vertices, m_indices);
        m_vertices.clear();
        m_indices.clear();
    };
    for (const TextLine& line : layout.lines) {
        // Screen y grows upwards, so a line's baseline distance is subtracted from the top.
        const float baselineY = topLeft.y - (snap ? std::round(line.baseline) : line.baseline * scale);
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph& glyph = font.GetGlyph(placed.codepoint, layout.pixelSize);
            // Blank glyphs have nothing to draw; the layout has already placed the glyphs after
            // them.
            if (glyph.atlas == nullptr) continue;
            Color glyphColor = color;
            for (const TextColorRange& range : colors) {
                // Ranges count bytes of the text and exclude their end. There is no early exit, so
                // where ranges overlap the last one wins.
                if (placed.byteIndex >= range.begin && placed.byteIndex < range.end) glyphColor = range.color;
            }
            float x0 = topLeft.x + (placed.x + static_cast<float>(glyph.bearingX)) * scale;
            // Only x needs rounding here: the pen position may be fractional, while y is a whole
            // baseline plus a whole bearing.
            if (snap) x0 = std::round(x0);
            const float y1 = baselineY + static_cast<float>(glyph.bearingY) * scale;
            const float x1 = x0 + static_cast<float>(glyph.width) * scale;
            const float y0 = y1 - static_cast<float>(glyph.height) * scale;
            if (glyph.atlas != batchTexture) {
                // The waiting quads belong to the old atlas and must be drawn before batchTexture
                // changes.
                flush();
                batchTexture = glyph.atlas;
            }
            const float w = static_cast<float>(glyph.atlas->GetWidth());
            const float h = static_cast<float>(glyph.atlas->GetHeight());
            const Rect r = glyph.atlasRect;
            const float u0 = r.XMin() / w, u1 = r.XMax() / w, v0 = r.YMin() / h, v1 = r.YMax() / h;
            const Color32 c = glyphColor.ToColor32();
            // Taken after a possible flush, so indices count from the start of the current batch.
            const auto base = static_cast<uint32_t>(m_vertices.size());
            m_vertices.push_back(MakeVertex({x0, y0}, c, {u0, v0}));
            m_vertices.push_back(MakeVertex({x1, y0}, c, {u1, v0}));
            m_vertices.push_back(MakeVertex({x1, y1}, c, {u1, v1}));
            m_vertices.push_back(MakeVertex({x0, y1}, c, {u0, v1}));
            m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    // Draws the last batch, which no atlas change has pushed out.
    flush();
}

// Builds the layout anew on every call; text drawn repeatedly can keep its TextLayout and use the
// overload above.
void RenderDevice::DrawText(const Font& font, float size, Vector2 topLeft, std::string_view text,
                            Color color) {
    const TextLayout layout = TextLayout::Build(font, size, text);
    DrawText(font, layout, topLeft, color);
}

}  // namespace engine

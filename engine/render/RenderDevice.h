// The one drawing interface of the engine: shapes, textured quads, nine-slices and text
// in target pixels (origin bottom-left, y up, as screen space). Everything is turned
// into textured triangles here, so every back end draws the same pixels' worth of
// geometry; a back end only supplies triangles, clipping, clearing and render targets.
// Back ends: SoftwareRenderDevice (memory, PNG screenshots) and the SDL window device.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Font;
class RenderTexture;
class Sprite;
class Texture;
struct TextLayout;

struct Vertex {
    Vector2 position;  // target pixels, y up
    Color32 color{255, 255, 255, 255};
    Vector2 uv;  // 0..1, v up; ignored without a texture
};

enum class BlendMode {
    Alpha,     // source over destination
    Additive,  // destination + source x source alpha; destination alpha kept
};

// Colours a byte range of a laid-out text (rich-text colour tags).
struct TextColorRange {
    size_t begin = 0;  // byte offsets into the laid-out text, end exclusive
    size_t end = 0;
    Color color;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // ---- Target --------------------------------------------------------------------------
    // Size in pixels of what is drawn into now (the device's surface or a render texture).
    [[nodiscard]] virtual int GetWidth() const = 0;
    [[nodiscard]] virtual int GetHeight() const = 0;
    // Null draws into the device's own surface again. Resets the clip stack.
    void SetRenderTarget(RenderTexture* target);
    [[nodiscard]] RenderTexture* GetRenderTarget() const { return m_target; }
    // Fills the part of the target inside the clip rect, replacing what was there.
    virtual void Clear(Color color) = 0;

    // ---- Clipping ------------------------------------------------------------------------
    // Pixels, y up; intersected with the clip already in force. Pops must match pushes.
    void PushClipRect(Rect rect);
    void PopClipRect();
    // The clip in force, in whole pixels; nullopt when nothing clips.
    [[nodiscard]] std::optional<Rect> GetClipRect() const;

    // ---- Triangles (what everything below becomes) --------------------------------------
    // Triangles by index triples; a null texture draws vertex colours only. Vertex colours
    // multiply the texture.
    virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const uint32_t> indices, BlendMode blend = BlendMode::Alpha) = 0;

    // Hands what was drawn so far to the target, for back ends that gather triangles into
    // fewer, larger calls; needed only before reading or showing the target another way.
    virtual void Flush() {}

    // ---- Shapes --------------------------------------------------------------------------
    void FillRect(Rect rect, Color color);
    // The outline lies inside the rect, `thickness` pixels wide.
    void DrawRect(Rect rect, Color color, float thickness = 1.0f);
    void FillTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    // A convex polygon, either winding.
    void FillConvexPolygon(std::span<const Vector2> points, Color color);
    // Any simple polygon (no self-crossings), either winding; concave ones are ear-clipped.
    void FillPolygon(std::span<const Vector2> points, Color color);
    // A closed outline lying inside the polygon's edge, `thickness` pixels wide.
    void DrawPolygon(std::span<const Vector2> points, Color color, float thickness = 1.0f);
    // FillConvexPolygon and then DrawPolygon with the same points, in one call, so that a
    // back end may draw the pair in one pass (a shape with its outline).
    void FillConvexPolygonOutlined(std::span<const Vector2> points, Color fill, Color outline,
                                   float thickness);
    void DrawLine(Vector2 from, Vector2 to, Color color, float thickness = 1.0f);
    void FillCircle(Vector2 center, float radius, Color color);
    void DrawCircle(Vector2 center, float radius, Color color, float thickness = 1.0f);
    // The segment a-b grown by radius.
    void FillCapsule(Vector2 a, Vector2 b, float radius, Color color);
    void DrawCapsule(Vector2 a, Vector2 b, float radius, Color color, float thickness = 1.0f);

    // ---- Textures and sprites --------------------------------------------------------------
    // uv is the part of the texture to show (0..1, v up).
    void DrawTexture(const Texture& texture, Rect dest, Color tint = Color::White(),
                     Rect uv = Rect(0, 0, 1, 1), BlendMode blend = BlendMode::Alpha);
    // Any four corners (bottom-left, bottom-right, top-right, top-left), e.g. a projected quad:
    // the triangles (0, 1, 2) and (0, 2, 3). A back end may hand these to its target
    // without the general triangle path, as long as it draws the same triangles.
    virtual void DrawTextureQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                                 Color tint, BlendMode blend = BlendMode::Alpha);
    void DrawSprite(const Sprite& sprite, Rect dest, Color tint = Color::White());
    // Corners keep their pixel size (times borderScale), edges stretch one way, the centre
    // both; borders are shrunk evenly when dest is too small for them.
    void DrawNineSlice(const Sprite& sprite, Rect dest, Color tint = Color::White(),
                       float borderScale = 1.0f);
    // The same for any texture: uv is the picture's part of it, border the insets in
    // texture pixels (left, bottom, right, top).
    void DrawNineSlice(const Texture& texture, Rect uv, Vector4 border, Rect dest,
                       Color tint = Color::White(), float borderScale = 1.0f);

    // ---- Text ----------------------------------------------------------------------------
    // A laid-out text with its block's top-left corner at topLeft; scale stretches the
    // glyphs of layout.pixelSize (world texts drawn at a size the cache does not hold).
    void DrawText(const Font& font, const TextLayout& layout, Vector2 topLeft, Color color,
                  std::span<const TextColorRange> colors = {}, float scale = 1.0f);
    // One-shot: lays out text at `size` pixels without wrapping and draws it.
    void DrawText(const Font& font, float size, Vector2 topLeft, std::string_view text, Color color);

protected:
    // Called when the clip in force changes (nullopt: none) and after a target change.
    virtual void ApplyClipRect(const std::optional<Rect>& clip) = 0;
    // Switches the back end's drawing surface; the clip stack is already cleared.
    virtual void ApplyRenderTarget(RenderTexture* target) = 0;
    // What the solid shapes above end in. A convex outline (either winding) in one colour,
    // and the band between an outline and the one inset from it point for point. These hand
    // the triangles of a strip to DrawGeometry; a back end may cover the same pixels its
    // own way instead.
    virtual void FillConvexSolid(std::span<const Vector2> points, Color32 color);
    virtual void FillBandSolid(std::span<const Vector2> outer, std::span<const Vector2> inner, Color32 color);
    // FillConvexSolid(outer, fill), then FillBandSolid(outer, inner, band).
    virtual void FillSolidWithBand(std::span<const Vector2> outer, Color32 fill,
                                   std::span<const Vector2> inner, Color32 band);

private:
    void FillPoints(std::span<const Vector2> points, Color color);
    void DrawRing(std::span<const Vector2> outer, Color color, float thickness);
    // The outline `thickness` inside `outer`, point for point, into m_inset; false when
    // there is none to draw.
    bool InsetOf(std::span<const Vector2> outer, float thickness);

    RenderTexture* m_target = nullptr;
    std::vector<Rect> m_clipStack;
    // Scratch buffers reused between calls so shapes do not allocate every frame.
    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Vector2> m_inset;
    std::vector<Vector2> m_outline;  // the rectangle, circle or capsule being filled or stroked
};

}  // namespace engine

// A sprite: a rectangle of a texture with its pixels-per-unit, pivot and nine-slice
// border. Sprites load by resource path ("Textures/ui/btn_start", with or without
// ".png") through ContentPaths; optional settings sit beside the picture in
// "<path>.sprite.json" ({"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [l, b, r, t]}).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    // The whole texture as one sprite.
    explicit Sprite(std::shared_ptr<Texture> texture, std::string name = {});
    Sprite(std::shared_ptr<Texture> texture, Rect rect, std::string name = {});

    // Cached by path; null after a warning naming the path when no readable PNG exists.
    [[nodiscard]] static std::shared_ptr<Sprite> Load(std::string_view resourcePath);
    // Forgets loaded sprites (tests that swap content roots).
    static void ClearCache();

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    [[nodiscard]] Rect GetRect() const { return m_rect; }            // texture pixels, y up
    [[nodiscard]] Vector2 GetSize() const { return m_rect.Size(); }  // pixels
    // The rect as 0..1 texture coordinates (v up), for textured quads. Kept for the texture
    // size it was worked out for: every sprite drawn asks every frame, and its four
    // divisions cost more than the look.
    [[nodiscard]] Rect GetUvRect() const {
        if (m_texture && m_texture->GetWidth() == m_uvWidth && m_texture->GetHeight() == m_uvHeight)
            return m_uv;
        return WorkOutUvRect();
    }
    // Size in world units: pixels over pixelsPerUnit.
    [[nodiscard]] Vector2 GetWorldSize() const;
    [[nodiscard]] bool HasBorder() const {
        return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    }

    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its bottom-left corner
    Vector4 border;             // nine-slice insets in pixels: left, bottom, right, top

private:
    std::string m_name;
    [[nodiscard]] Rect WorkOutUvRect() const;

    std::shared_ptr<Texture> m_texture;
    Rect m_rect;
    // GetUvRect's value and the texture size it is for (none yet: no texture is -1 wide).
    mutable Rect m_uv;
    mutable int m_uvWidth = -1;
    mutable int m_uvHeight = -1;
};

}  // namespace engine

// Draws a sprite in the world: loaded by resource path (or set directly), tinted, sized
// in world units (zero size: the sprite's own size from its pixels per unit), around the
// sprite's pivot, facing the camera or lying in the object's plane, simple or nine-sliced.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererFacing.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

template <>
struct EnumNames<SpriteDrawMode> {
    static constexpr std::pair<std::string_view, SpriteDrawMode> values[] = {
        {"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}};
};

class SpriteRenderer final : public Renderer {
public:
    // The sprite drawn: the one set, else the one at `sprite` (loaded when the path changes;
    // null after one warning when it is missing).
    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() {
        if (sprite.path != m_loadedPath) LoadSprite();
        return m_sprite;
    }
    // Replaces the sprite; the path is cleared, as it no longer says what is drawn.
    void SetSprite(std::shared_ptr<Sprite> value);

    void Draw(const RenderContext& context) override;

    ResourcePath sprite;           // e.g. "Textures/game/hero"
    Color color = Color::White();  // tint, times the material's main colour
    Vector2 size;                  // world units; zero: the sprite's own size
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    RendererFacing facing = RendererFacing::Billboard;

protected:
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    void LoadSprite();

    std::shared_ptr<Sprite> m_sprite;
    std::string m_loadedPath;
};

ENGINE_COMPONENT(SpriteRenderer, Renderer, sprite, color, size, flipX, flipY, drawMode, facing);

}  // namespace engine

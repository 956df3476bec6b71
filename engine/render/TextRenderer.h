// Text in the world (names, floating labels), facing the camera: laid out with the same
// text layout as the UI, sized in world units per em, placed by an anchor on its block.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::pair<std::string_view, TextAlignment> values[] = {
        {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};
};

class TextRenderer final : public Renderer {
public:
    // The font drawn with: the one at `font`, else the default font.
    [[nodiscard]] const std::shared_ptr<Font>& GetFont();

    void Draw(const RenderContext& context) override;

    std::string text;
    ResourcePath font;      // empty: the default font
    float fontSize = 0.5f;  // world units per em
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::Center;
    Vector2 anchor{0.5f, 0.5f};  // the block's point at the object's origin, 0..1 from bottom-left

private:
    std::shared_ptr<Font> m_font;
    std::string m_loadedPath;
    bool m_loaded = false;
};

ENGINE_COMPONENT(TextRenderer, Renderer, text, font, fontSize, color, alignment, anchor);

}  // namespace engine

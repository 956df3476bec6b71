// The placeholder-art description (content/art/sprites.json): one entry per sprite the
// game loads, with the shape, colours and optional glyph that stand in for its art.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace art {

enum class Shape { Circle, Rect, RoundedRect, Capsule, Diamond, Triangle, Star };

struct SpriteEntry {
    std::string path;  // resource path without ".png", e.g. "Textures/ui/btn_start"
    int width = 64;    // pixels
    int height = 64;
    Shape shape = Shape::Rect;
    engine::Color fill = engine::Color::White();
    engine::Color outline = engine::Color::Clear();
    float outlineWidth = 0.0f;  // pixels, drawn inside the shape
    float cornerRadius = 0.0f;  // pixels, rounded rectangles
    std::string glyph;          // text drawn in the middle (UTF-8), may be empty
    engine::Color glyphColor = engine::Color::White();
    // A flat band of another colour over the lower part of the shape (drawn before the
    // outline), so buttons and panels read as raised without gradients.
    engine::Color shade = engine::Color::Clear();
    float shadeShare = 0.0f;  // of the height, from the bottom; 0: no band
    float glyphSize = 0.0f;   // pixels; 0: 60% of the shorter side
    // Written to "<path>.sprite.json" when given.
    std::optional<float> pixelsPerUnit;
    std::optional<engine::Vector2> pivot;
    std::optional<engine::Vector4> border;
};

// Every entry, or nullopt after one log line per problem (entry index and field named).
[[nodiscard]] std::optional<std::vector<SpriteEntry>> ParseArtDescription(std::string_view json);

}  // namespace art

// The art description (content/art/sprites.json): one entry per sprite the game loads,
// either one shape with colours and an optional glyph, or a picture composed of layered
// parts (body, eyes, feet, ...) painted in order over it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace art {

enum class Shape {
    Circle,
    Rect,
    RoundedRect,
    Capsule,
    Diamond,
    Triangle,
    Star,
    Ellipse,          // the same outline as Circle: an ellipse filling the box
    RoundedTriangle,  // Triangle (apex up) with corners rounded by cornerRadius
    Teardrop,         // round at the bottom, drawn to a point at the top of the box
    Polygon,          // the part's own points
};

// One layer of a composed sprite. Coordinates are pixels, y up, from the sprite's centre.
struct SpritePart {
    Shape shape = Shape::Circle;
    engine::Vector2 at;                     // centre of the part's box
    engine::Vector2 size = {32.0f, 32.0f};  // the box before rotation; ignored by Polygon
    float rotationDegrees = 0.0f;           // counter-clockwise about `at`
    std::vector<engine::Vector2> points;    // Polygon only, relative to `at`
    engine::Color fill = engine::Color::White();
    engine::Color shade = engine::Color::Clear();  // band over the lower shadeShare of the box
    float shadeShare = 0.0f;
    engine::Color outline = engine::Color::Clear();
    float outlineWidth = 0.0f;  // pixels, drawn inside the part
    float cornerRadius = 0.0f;  // RoundedRect and RoundedTriangle
    bool mirror = false;        // also paint the part mirrored about the sprite's vertical axis
};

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
    // Painted in order after the entry's own shape (which "parts" make optional) and
    // before its glyph.
    std::vector<SpritePart> parts;
    bool hasBaseShape = true;
};

// Every entry, or nullopt after one log line per problem (entry index and field named).
[[nodiscard]] std::optional<std::vector<SpriteEntry>> ParseArtDescription(std::string_view json);

}  // namespace art

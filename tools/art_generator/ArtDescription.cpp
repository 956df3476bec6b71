// Strict reading of the art description: an unknown shape, a bad colour or a path that
// could leave the output folder fails the whole description, so the build stops with a
// message instead of shipping half the art.
#include "tools/art_generator/ArtDescription.h"

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace art {
namespace {

using engine::Log;
using nlohmann::json;

// Names must match exactly, case included. A shape added here also needs its name in kShapeNames
// and its outline in SpritePainter's Outline.
std::optional<Shape> ShapeFromName(std::string_view name) {
    if (name == "circle") return Shape::Circle;
    if (name == "rect") return Shape::Rect;
    if (name == "roundedRect") return Shape::RoundedRect;
    if (name == "capsule") return Shape::Capsule;
    if (name == "diamond") return Shape::Diamond;
    if (name == "triangle") return Shape::Triangle;
    if (name == "star") return Shape::Star;
    if (name == "ellipse") return Shape::Ellipse;
    if (name == "roundedTriangle") return Shape::RoundedTriangle;
    if (name == "teardrop") return Shape::Teardrop;
    if (name == "polygon") return Shape::Polygon;
    return std::nullopt;
}

constexpr const char* kShapeNames =
    "circle, rect, roundedRect, capsule, diamond, triangle, star, ellipse, roundedTriangle, teardrop or "
    "polygon";

// Reads the fields of one sprite entry, or of one of its parts (then every message names
// the part as "parts[i].field" after the sprite).
class EntryReader {
public:
    // Holds a reference to `entry`, so the JSON must outlive the reader. A part has no path of its
    // own, so its sprite's name is passed in for the messages.
    EntryReader(const json& entry, size_t index, std::string prefix = {}, std::string name = {})
        : m_entry(entry), m_index(index), m_prefix(std::move(prefix)), m_name(std::move(name)) {}

    // Goes from true to false and never back. The readers do not stop at the first bad field, so
    // one run can report several; callers check this at the end and drop the whole entry.
    bool ok = true;

    // Logs one problem and marks the entry as failed. For the field "at" of the second part the
    // message names "parts[1].at".
    void Fail(std::string_view field, std::string_view problem) {
        Log::Error("Art: sprite {} ({}): \"{}{}\" {}", m_index, Name(), m_prefix, field, problem);
        ok = false;
    }

    std::string Name() const {
        if (!m_name.empty()) return m_name;
        auto it = m_entry.find("path");
        return it != m_entry.end() && it->is_string() ? it->get<std::string>() : std::string("unnamed");
    }

    const json& Object() const { return m_entry; }
    size_t Index() const { return m_index; }

    // Null means the field is absent, which the optional readers accept silently. The pointer
    // leads into the JSON document and is valid only as long as that is.
    const json* Find(std::string_view field) const {
        auto it = m_entry.find(field);
        return it == m_entry.end() ? nullptr : &*it;
    }

    // An absent colour leaves `out` as it was, so the defaults in the structs hold; ReadNumber and
    // ReadBool follow the same rule.
    void ReadColor(std::string_view field, engine::Color& out) {
        const json* value = Find(field);
        if (value == nullptr) return;
        if (!value->is_string() || !engine::Color::FromHex(value->get<std::string>(), out)) {
            Fail(field, "is not a colour like \"#rrggbb\" or \"#rrggbbaa\"");
        }
    }

    void ReadNumber(std::string_view field, float& out, float min, float max) {
        const json* value = Find(field);
        if (value == nullptr) return;
        // Both bounds are allowed values. The type is tested first because get would throw on
        // text, and the range is checked as double, before narrowing to float.
        if (!value->is_number() || value->get<double>() < min || value->get<double>() > max) {
            Fail(field, "is not a number in range");
            return;
        }
        out = value->get<float>();
    }

    // True only when all `count` values were stored. False covers both an absent field, which is
    // not logged, and a bad one, which is, so a caller that needs the field looks at `ok` to tell
    // them apart. After a failure `out` may be partly filled: [64, "x"] stores 64 first.
    bool ReadNumbers(std::string_view field, float* out, size_t count, float min, float max) {
        const json* value = Find(field);
        if (value == nullptr) return false;
        if (!value->is_array() || value->size() != count) {
            Fail(field, "has the wrong number of values");
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            const json& item = (*value)[i];
            if (!item.is_number() || item.get<double>() < min || item.get<double>() > max) {
                Fail(field, "holds a value out of range");
                return false;
            }
            out[i] = item.get<float>();
        }
        return true;
    }

    std::optional<Shape> ReadShape() {
        const json* shape = Find("shape");
        std::optional<Shape> parsed =
            shape != nullptr && shape->is_string() ? ShapeFromName(shape->get<std::string>()) : std::nullopt;
        // Unlike the optional fields, a missing shape is a failure too, reported with the list of
        // valid names.
        if (!parsed) Fail("shape", std::string("must be ") + kShapeNames);
        return parsed;
    }

    void ReadBool(std::string_view field, bool& out) {
        const json* value = Find(field);
        if (value == nullptr) return;
        if (!value->is_boolean()) {
            Fail(field, "is not true or false");
            return;
        }
        out = value->get<bool>();
    }

    // A list of [x, y] pairs; at least three.
    void ReadPoints(std::string_view field, std::vector<engine::Vector2>& out, float limit) {
        const json* value = Find(field);
        // The points are required, so an absent list fails as well.
        if (value == nullptr || !value->is_array() || value->size() < 3) {
            Fail(field, "needs at least three [x, y] points");
            return;
        }
        for (const json& point : *value) {
            // The order of the tests matters: the array and its length are checked before
            // indexing, and the type before reading the value.
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number() ||
                std::abs(point[0].get<double>()) > limit || std::abs(point[1].get<double>()) > limit) {
                Fail(field, "holds a point that is not [x, y] inside the sprite");
                return;
            }
            out.emplace_back(point[0].get<float>(), point[1].get<float>());
        }
    }

private:
    const json& m_entry;
    size_t m_index;
    std::string m_prefix;
    std::string m_name;
};

// Parts may reach a little past the sprite (a shape pushed half out is clipped), never far.
std::optional<SpritePart> ReadPart(const json& value, const EntryReader& sprite, size_t partIndex,
                                   float limit) {
    // The part has its own reader with its own `ok`. Its failure comes back as nullopt, and
    // ReadParts carries it over to the sprite's reader.
    EntryReader reader(value, sprite.Index(), "parts[" + std::to_string(partIndex) + "].", sprite.Name());
    if (!value.is_object()) {
        reader.Fail("", "is not an object");
        return std::nullopt;
    }
    SpritePart part;
    if (auto shape = reader.ReadShape()) part.shape = *shape;
    float at[2] = {0, 0};
    // `limit` is the sprite's longer side. For a 64 x 32 sprite the centre may lie up to 64 pixels
    // from the middle, the size may go from 0.5 to 128, and polygon points may lie up to 128 from
    // the part's centre.
    if (reader.ReadNumbers("at", at, 2, -limit, limit)) part.at = engine::Vector2(at[0], at[1]);
    float size[2];
    // A size that is present but bad was already logged and has cleared `ok`, so the branch below
    // does not report it again as missing. A polygon may leave its size out, since its points give
    // its extent.
    if (reader.ReadNumbers("size", size, 2, 0.5f, 2 * limit)) {
        part.size = engine::Vector2(size[0], size[1]);
    } else if (reader.ok && part.shape != Shape::Polygon) {
        reader.Fail("size", "is missing");
    }
    if (part.shape == Shape::Polygon) reader.ReadPoints("points", part.points, 2 * limit);
    reader.ReadNumber("rotation", part.rotationDegrees, -360, 360);
    reader.ReadColor("fill", part.fill);
    reader.ReadColor("shade", part.shade);
    reader.ReadNumber("shadeShare", part.shadeShare, 0, 1);
    reader.ReadColor("outline", part.outline);
    reader.ReadNumber("outlineWidth", part.outlineWidth, 0, 1024);
    reader.ReadNumber("cornerRadius", part.cornerRadius, 0, 2048);
    reader.ReadBool("mirror", part.mirror);
    if (!reader.ok) return std::nullopt;
    return part;
}

void ReadParts(EntryReader& reader, SpriteEntry& entry) {
    const json* parts = reader.Find("parts");
    if (parts == nullptr) return;
    // Leaving "parts" out is fine, but an empty list is refused.
    if (!parts->is_array() || parts->empty()) {
        reader.Fail("parts", "is not a list of parts");
        return;
    }
    // Uses the size already stored in the entry, so ReadEntry must read "size" before it calls
    // this.
    const float limit = static_cast<float>(std::max(entry.width, entry.height));
    for (size_t i = 0; i < parts->size(); ++i) {
        if (auto part = ReadPart((*parts)[i], reader, i, limit)) {
            entry.parts.push_back(std::move(*part));
        } else {
            // The loop goes on after a bad part so that the later ones are checked and reported in
            // the same run.
            reader.ok = false;
        }
    }
}

std::optional<SpriteEntry> ReadEntry(const json& value, size_t index) {
    if (!value.is_object()) {
        Log::Error("Art: sprite {} is not an object", index);
        return std::nullopt;
    }
    EntryReader reader(value, index);
    SpriteEntry entry;
    const json* path = reader.Find("path");
    if (path == nullptr || !path->is_string() || !engine::ContentPaths::IsSafe(path->get<std::string>())) {
        reader.Fail("path", "must be a relative resource path without \"..\"");
    } else {
        entry.path = path->get<std::string>();
    }
    // The starting values keep the later checks working when the size is missing or bad; the entry
    // is dropped in the end anyway. Fractions are cut off when stored, so 64.9 becomes 64.
    float size[2] = {64, 64};
    if (!reader.ReadNumbers("size", size, 2, 1, 4096) && reader.ok) reader.Fail("size", "is missing");
    entry.width = static_cast<int>(size[0]);
    entry.height = static_cast<int>(size[1]);
    ReadParts(reader, entry);
    // A composed sprite needs no shape of its own: its parts are the picture.
    entry.hasBaseShape = reader.Find("shape") != nullptr || reader.Find("parts") == nullptr;
    // An entry with neither "shape" nor "parts" also comes in here, so that ReadShape reports the
    // missing shape.
    if (entry.hasBaseShape) {
        if (auto shape = reader.ReadShape()) entry.shape = *shape;
        // An entry has no list of points, so Outline would have nothing to draw for it.
        if (entry.shape == Shape::Polygon) reader.Fail("shape", "polygon is for parts only");
    }
    reader.ReadColor("fill", entry.fill);
    reader.ReadColor("outline", entry.outline);
    reader.ReadNumber("outlineWidth", entry.outlineWidth, 0, 1024);
    reader.ReadNumber("cornerRadius", entry.cornerRadius, 0, 2048);
    if (const json* glyph = reader.Find("glyph")) {
        if (glyph->is_string()) {
            entry.glyph = glyph->get<std::string>();
        } else {
            reader.Fail("glyph", "is not text");
        }
    }
    reader.ReadColor("glyphColor", entry.glyphColor);
    reader.ReadColor("shade", entry.shade);
    reader.ReadNumber("shadeShare", entry.shadeShare, 0, 1);
    reader.ReadNumber("glyphSize", entry.glyphSize, 0, 512);
    float ppu = 0.0f;
    // The presence test keeps the optional empty when the field is absent, so "not given" stays
    // distinct from any number.
    if (reader.Find("pixelsPerUnit") != nullptr) {
        reader.ReadNumber("pixelsPerUnit", ppu, 0.001f, 100000);
        entry.pixelsPerUnit = ppu;
    }
    float pivot[2];
    if (reader.ReadNumbers("pivot", pivot, 2, -10, 10)) entry.pivot = engine::Vector2(pivot[0], pivot[1]);
    float border[4];
    if (reader.ReadNumbers("border", border, 4, 0, 4096)) {
        // Values 0 and 2 share the width, 1 and 3 the height. On a 64-pixel-wide sprite 32 and 32
        // just fit, while 40 and 30 are refused.
        if (border[0] + border[2] > size[0] || border[1] + border[3] > size[1]) {
            reader.Fail("border", "is wider or taller than the sprite");
        } else {
            entry.border = engine::Vector4(border[0], border[1], border[2], border[3]);
        }
    }
    if (!reader.ok) return std::nullopt;
    return entry;
}

}  // namespace

std::optional<std::vector<SpriteEntry>> ParseArtDescription(std::string_view text) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Art: the description is not valid JSON");
        return std::nullopt;
    }
    // A document that is not an object gets end() in place of a search; the test below then
    // refuses it.
    auto sprites = document.is_object() ? document.find("sprites") : document.end();
    if (!document.is_object() || sprites == document.end() || !sprites->is_array()) {
        Log::Error("Art: the description needs a \"sprites\" array");
        return std::nullopt;
    }
    std::vector<SpriteEntry> entries;
    bool ok = true;
    // A bad entry does not stop the loop, so problems in later sprites are logged too. It is not
    // added to `entries`, so its path takes no part in the search for repeats.
    for (size_t i = 0; i < sprites->size(); ++i) {
        auto entry = ReadEntry((*sprites)[i], i);
        if (!entry) {
            ok = false;
            continue;
        }
        // Paths are compared as exact text. A repeated entry is still added, so a third one with
        // the same path logs two lines.
        for (const SpriteEntry& earlier : entries) {
            if (earlier.path == entry->path) {
                Log::Error("Art: sprite {} repeats the path \"{}\"", i, entry->path);
                ok = false;
            }
        }
        entries.push_back(std::move(*entry));
    }
    // All or nothing: one bad entry discards the good ones as well. An empty "sprites" array is
    // valid and gives an empty list.
    if (!ok) return std::nullopt;
    return entries;
}

}  // namespace art

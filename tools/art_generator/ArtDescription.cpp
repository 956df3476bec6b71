// Strict reading of the art description: an unknown shape, a bad colour or a path that
// could leave the output folder fails the whole description, so the build stops with a
// message instead of shipping half the art.
#include "tools/art_generator/ArtDescription.h"

#include <nlohmann/json.hpp>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

namespace art {
namespace {

using engine::Log;
using nlohmann::json;

std::optional<Shape> ShapeFromName(std::string_view name) {
    if (name == "circle") return Shape::Circle;
    if (name == "rect") return Shape::Rect;
    if (name == "roundedRect") return Shape::RoundedRect;
    if (name == "capsule") return Shape::Capsule;
    if (name == "diamond") return Shape::Diamond;
    if (name == "triangle") return Shape::Triangle;
    if (name == "star") return Shape::Star;
    return std::nullopt;
}

class EntryReader {
public:
    EntryReader(const json& entry, size_t index) : m_entry(entry), m_index(index) {}

    bool ok = true;

    void Fail(std::string_view field, std::string_view problem) {
        Log::Error("Art: sprite {} ({}): \"{}\" {}", m_index, Name(), field, problem);
        ok = false;
    }

    std::string Name() const {
        auto it = m_entry.find("path");
        return it != m_entry.end() && it->is_string() ? it->get<std::string>() : std::string("unnamed");
    }

    const json* Find(std::string_view field) const {
        auto it = m_entry.find(field);
        return it == m_entry.end() ? nullptr : &*it;
    }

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
        if (!value->is_number() || value->get<double>() < min || value->get<double>() > max) {
            Fail(field, "is not a number in range");
            return;
        }
        out = value->get<float>();
    }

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

private:
    const json& m_entry;
    size_t m_index;
};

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
    float size[2] = {64, 64};
    if (!reader.ReadNumbers("size", size, 2, 1, 4096) && reader.ok) reader.Fail("size", "is missing");
    entry.width = static_cast<int>(size[0]);
    entry.height = static_cast<int>(size[1]);
    const json* shape = reader.Find("shape");
    std::optional<Shape> parsed =
        shape != nullptr && shape->is_string() ? ShapeFromName(shape->get<std::string>()) : std::nullopt;
    if (!parsed) {
        reader.Fail("shape", "must be circle, rect, roundedRect, capsule, diamond, triangle or star");
    } else {
        entry.shape = *parsed;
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
    if (reader.Find("pixelsPerUnit") != nullptr) {
        reader.ReadNumber("pixelsPerUnit", ppu, 0.001f, 100000);
        entry.pixelsPerUnit = ppu;
    }
    float pivot[2];
    if (reader.ReadNumbers("pivot", pivot, 2, -10, 10)) entry.pivot = engine::Vector2(pivot[0], pivot[1]);
    float border[4];
    if (reader.ReadNumbers("border", border, 4, 0, 4096)) {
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
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Log::Error("Art: the description is not valid JSON");
        return std::nullopt;
    }
    auto sprites = document.is_object() ? document.find("sprites") : document.end();
    if (!document.is_object() || sprites == document.end() || !sprites->is_array()) {
        Log::Error("Art: the description needs a \"sprites\" array");
        return std::nullopt;
    }
    std::vector<SpriteEntry> entries;
    bool ok = true;
    for (size_t i = 0; i < sprites->size(); ++i) {
        auto entry = ReadEntry((*sprites)[i], i);
        if (!entry) {
            ok = false;
            continue;
        }
        for (const SpriteEntry& earlier : entries) {
            if (earlier.path == entry->path) {
                Log::Error("Art: sprite {} repeats the path \"{}\"", i, entry->path);
                ok = false;
            }
        }
        entries.push_back(std::move(*entry));
    }
    if (!ok) return std::nullopt;
    return entries;
}

}  // namespace art

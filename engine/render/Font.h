// A TrueType font through FreeType, with a glyph cache per pixel size. Glyphs are
// rasterised once into atlas textures the renderers sample; metrics come from the same
// cache, so measuring and drawing always agree, with or without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

struct FT_FaceRec_;

namespace engine {

namespace detail {
class FreeTypeLibrary;
class GlyphAtlas;
}  // namespace detail

// One rasterised glyph at one pixel size. Positions are pixels, y up.
struct Glyph {
    float advance = 0.0f;  // pen movement to the next glyph
    int bearingX = 0;      // bitmap's left edge from the pen
    int bearingY = 0;      // bitmap's top edge above the baseline
    int width = 0;         // bitmap size; 0 for blank glyphs such as space
    int height = 0;
    const Texture* atlas = nullptr;  // white coverage in alpha; null for blank glyphs
    Rect atlasRect;                  // the bitmap's pixel rectangle in the atlas (y up)
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Sizes are whole pixels; other values are rounded and clamped to this range.
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;
    [[nodiscard]] static int ToPixelSize(float size);

    // A font by resource path ("Fonts/DejaVuSans.ttf"), cached; null after a log line.
    [[nodiscard]] static std::shared_ptr<Font> Load(std::string_view resourcePath);
    // A font file anywhere on disk, not cached; null after a log line.
    [[nodiscard]] static std::shared_ptr<Font> LoadFile(const std::filesystem::path& file);
    // The game's text font: content "Fonts/DejaVuSans.ttf" (copied there by the build), else
    // the system's DejaVu Sans. Null (after a log line) only when neither exists.
    [[nodiscard]] static std::shared_ptr<Font> Default();
    static constexpr std::string_view kDefaultResourcePath = "Fonts/DejaVuSans.ttf";

    [[nodiscard]] const std::string& GetName() const { return m_name; }

    // Vertical metrics at a pixel size: ascent above the baseline, descent below it
    // (positive), and the distance between baselines of consecutive lines.
    [[nodiscard]] float GetAscent(int pixelSize) const;
    [[nodiscard]] float GetDescent(int pixelSize) const;
    [[nodiscard]] float GetLineHeight(int pixelSize) const;

    // The glyph of a code point (missing ones give the font's placeholder glyph).
    // The reference stays valid for the font's life.
    [[nodiscard]] const Glyph& GetGlyph(uint32_t codepoint, int pixelSize) const;

private:
    struct SizeCache;
    Font(std::string name, std::vector<uint8_t> bytes);
    [[nodiscard]] bool Open();
    SizeCache& CacheFor(int pixelSize) const;

    std::string m_name;
    std::vector<uint8_t> m_bytes;  // FreeType reads the face from here for the font's life
    std::shared_ptr<detail::FreeTypeLibrary> m_library;
    FT_FaceRec_* m_face = nullptr;
    mutable std::map<int, std::unique_ptr<SizeCache>> m_sizes;
};

}  // namespace engine

// FreeType faces, per-size metrics and the glyph cache. Glyphs are rendered with light
// hinting into 8-bit coverage; advances come from the same load, so a measured string
// and a drawn string are the same width to the pixel.
#include "engine/render/Font.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/detail/FreeTypeLibrary.h"
#include "engine/render/detail/GlyphAtlas.h"

namespace engine {
namespace {

constexpr const char* kSystemDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;

// FreeType counts in 64ths of a pixel: 864 is 13.5 pixels.
float FromFixed26Dot6(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

// Empty when the file cannot be opened, while an empty file gives an empty vector; LoadFile turns
// both away.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// All that is kept for one pixel size. The metrics stay 0 when FreeType refuses the size.
struct Font::SizeCache {
    explicit SizeCache(int pixelSize) : atlas(pixelSize > 48 ? 1024 : 512) {}
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineHeight = 0.0f;
    detail::GlyphAtlas atlas;
    // References to the elements of an unordered_map survive later insertions, so a glyph handed
    // out by GetGlyph stays valid while more are added.
    std::unordered_map<uint32_t, Glyph> glyphs;
};

Font::Font(std::string name, std::vector<uint8_t> bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {}

// The body runs before the members are destroyed, so the bytes the face reads from are still there
// when it closes. The face is null when Open failed.
Font::~Font() {
    if (m_face != nullptr) FT_Done_Face(m_face);
}

int Font::ToPixelSize(float size) {
    if (!(size == size)) return kMinPixelSize;  // NaN
    // The inner clamp works on the float, so that infinity or a huge size fits an int before the
    // conversion; the outer one applies the real limits. Halves round away from zero, so 12.5
    // becomes 13.
    return Mathf::Clamp(static_cast<int>(std::lround(Mathf::Clamp(size, 0.0f, 1.0e6f))), kMinPixelSize,
                        kMaxPixelSize);
}

bool Font::Open() {
    m_library = detail::FreeTypeLibrary::Get();
    if (!m_library) return false;
    FT_Face face = nullptr;
    // FreeType reads from this memory for as long as the face is open and makes no copy, so
    // m_bytes must not be changed or released before FT_Done_Face.
    const FT_Error error = FT_New_Memory_Face(m_library->GetHandle(), m_bytes.data(),
                                              static_cast<FT_Long>(m_bytes.size()), 0, &face);
    if (error != 0) {
        Log::Warning("Fonts: \"{}\" is not a font FreeType can read (error {})", m_name, error);
        return false;
    }
    // Sizes are chosen freely later on, which a face holding only fixed bitmaps could not follow.
    if (!FT_IS_SCALABLE(face)) {
        Log::Warning("Fonts: \"{}\" has no scalable outlines", m_name);
        FT_Done_Face(face);
        return false;
    }
    // Set only once both checks have passed, so a face closed above is not closed a second time by
    // the destructor.
    m_face = face;
    return true;
}

std::shared_ptr<Font> Font::LoadFile(const std::filesystem::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes || bytes->empty()) {
        Log::Warning("Fonts: cannot read \"{}\"", file.string());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(file.filename().string(), std::move(*bytes)));
    if (!font->Open()) return nullptr;
    return font;
}

// Fonts stay in the cache until the program ends, so one path shares one Font along with its
// metrics and glyphs. Failures are not stored: the next call looks for the file again. The
// transparent std::less<> finds a string_view without building a string.
std::shared_ptr<Font> Font::Load(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> cache;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    auto file = ContentPaths::Resolve(resourcePath);
    if (!file) {
        if (ContentPaths::IsSafe(resourcePath)) Log::Warning("Fonts: no font file for \"{}\"", resourcePath);
        return nullptr;
    }
    std::shared_ptr<Font> font = LoadFile(*file);
    if (font) cache.emplace(std::string(resourcePath), font);
    return font;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    if (font) return font;
    // Resolve is asked first because Load would warn about a missing file, and going on to the
    // system font is no fault. A font that exists but cannot be opened also ends up there.
    if (ContentPaths::Resolve(kDefaultResourcePath)) font = Load(kDefaultResourcePath);
    if (!font) font = LoadFile(kSystemDefaultFont);
    if (!font) {
        Log::Error("Fonts: no default font: neither content \"{}\" nor \"{}\" could be read",
                   kDefaultResourcePath, kSystemDefaultFont);
    }
    return font;
}

// Makes the entry for a size on first use. It is stored even when sizing fails, so the warning
// comes once per size and the metrics read 0 from then on. The entries sit behind pointers, so a
// returned reference holds while other sizes are added.
Font::SizeCache& Font::CacheFor(int pixelSize) const {
    pixelSize = Mathf::Clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto it = m_sizes.find(pixelSize);
    if (it != m_sizes.end()) return *it->second;
    auto cache = std::make_unique<SizeCache>(pixelSize);
    if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize)) == 0) {
        cache->ascent = FromFixed26Dot6(m_face->size->metrics.ascender);
        // FreeType gives the descender as negative below the baseline; the sign is turned so that
        // descent is a distance: -192 becomes 3 pixels.
        cache->descent = -FromFixed26Dot6(m_face->size->metrics.descender);
        cache->lineHeight = FromFixed26Dot6(m_face->size->metrics.height);
    } else {
        Log::Warning("Fonts: \"{}\" cannot be sized to {} px", m_name, pixelSize);
    }
    return *m_sizes.emplace(pixelSize, std::move(cache)).first->second;
}

float Font::GetAscent(int pixelSize) const {
    return CacheFor(pixelSize).ascent;
}

float Font::GetDescent(int pixelSize) const {
    return CacheFor(pixelSize).descent;
}

float Font::GetLineHeight(int pixelSize) const {
    return CacheFor(pixelSize).lineHeight;
}

// Returns the cached glyph or renders it now: size the face, load the character, render it, then
// copy the coverage into the size's atlas. The size is clamped as in CacheFor, so the face and the
// cache entry agree on it.
const Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) const {
    pixelSize = Mathf::Clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    SizeCache& cache = CacheFor(pixelSize);
    if (auto it = cache.glyphs.find(codepoint); it != cache.glyphs.end()) return it->second;
    Glyph glyph;
    // The face is shared by every size: select this one before loading.
    if (FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
        FT_Load_Char(m_face, codepoint, kLoadFlags) == 0 &&
        FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        // The face has a single slot that the next load overwrites, so everything needed is copied
        // out here.
        const FT_GlyphSlot slot = m_face->glyph;
        glyph.advance = FromFixed26Dot6(slot->advance.x);
        // Whole pixels from the pen position to the bitmap's left edge, and from the baseline up
        // to its top row.
        glyph.bearingX = slot->bitmap_left;
        glyph.bearingY = slot->bitmap_top;
        const FT_Bitmap& bitmap = slot->bitmap;
        // A space has an advance but no pixels: it keeps its width in the line and takes no room
        // in the atlas.
        if (bitmap.width > 0 && bitmap.rows > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            glyph.width = static_cast<int>(bitmap.width);
            glyph.height = static_cast<int>(bitmap.rows);
            // The pitch goes along because a row in memory can be longer than the glyph is wide.
            auto placement = cache.atlas.Add(glyph.width, glyph.height, bitmap.buffer, bitmap.pitch);
            glyph.atlas = placement.page;
            glyph.atlasRect = placement.rect;
        }
    } else {
        Log::Warning("Fonts: \"{}\" cannot render U+{:04X} at {} px", m_name, codepoint, pixelSize);
    }
    // A glyph that failed is stored too, so later requests get the same blank one without another
    // attempt or warning.
    return cache.glyphs.emplace(codepoint, glyph).first->second;
}

}  // namespace engine

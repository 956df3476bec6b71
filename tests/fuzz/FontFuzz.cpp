// Font files: any bytes give a font that lays out glyphs, or nothing.
#include <fstream>

#include "FuzzTarget.h"
#include "ScratchFolder.h"
#include "engine/render/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::QuietLog();
    const std::filesystem::path file = fuzzing::ScratchFolder() / "font.ttf";
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // LoadFile opens the same path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::shared_ptr<engine::Font> font = engine::Font::LoadFile(file);
    if (!font) return 0;
    // Codepoint 0 and a one-pixel size are the edge cases here; the glyphs are dropped, since only
    // getting through the calls matters.
    for (const uint32_t codepoint : {uint32_t{'A'}, uint32_t{0x52C7}, uint32_t{0}}) {
        for (const int pixels : {1, 16, 64}) (void)font->GetGlyph(codepoint, pixels);
    }
    return 0;
}

// Packs glyph bitmaps into atlas pages (shelf packing) so that a line of text samples
// one or two textures instead of one per letter. Pages are never repacked: a glyph's
// place is fixed once written, which keeps cached Glyph records valid.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine::detail {

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize);

    struct Placement {
        const Texture* page = nullptr;
        Rect rect;  // pixel rectangle in the page, y up
    };
    // Copies a coverage bitmap (rows top first, `pitch` bytes apart) into a page as white
    // with alpha = coverage. Bitmaps larger than a page get a page of their own.
    Placement Add(int width, int height, const uint8_t* coverage, int pitch);

    [[nodiscard]] size_t GetPageCount() const { return m_pages.size(); }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfTop = 0;  // distance from the page's top edge to the current shelf
        int shelfHeight = 0;
        int cursorX = 0;
    };
    Page& NewPage(int width, int height);

    int m_pageSize;
    std::vector<Page> m_pages;
};

}  // namespace engine::detail

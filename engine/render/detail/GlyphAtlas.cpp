// Shelf packing of glyph bitmaps, with one pixel of clear padding so bilinear sampling
// never bleeds a neighbour into a scaled glyph.
#include "engine/render/detail/GlyphAtlas.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Glyphs are copied left to right onto a shelf of the last page; a full shelf closes and the next
// starts below it, and when that does not fit either a new page is appended. Earlier pages are not
// searched again. A bitmap too big for a normal page gets one cut to its padded size, and that
// differing size keeps later glyphs off it.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : m_pageSize(pageSize) {}

GlyphAtlas::Page& GlyphAtlas::NewPage(int width, int height) {
    Page page;
    // White even where transparent, so filtering at a glyph's edge fades its alpha without
    // darkening its colour.
    page.texture = Texture::Create(Image(width, height, Color32{255, 255, 255, 0}), FilterMode::Bilinear);
    m_pages.push_back(std::move(page));
    return m_pages.back();
}

GlyphAtlas::Placement GlyphAtlas::Add(int width, int height, const uint8_t* coverage, int pitch) {
    const int paddedW = width + 2 * kPadding;
    const int paddedH = height + 2 * kPadding;
    Page* target = nullptr;
    if (paddedW > m_pageSize || paddedH > m_pageSize) {
        target = &NewPage(paddedW, paddedH);
        target->shelfHeight = paddedH;
    } else {
        if (!m_pages.empty()) {
            Page& last = m_pages.back();
            const bool ownPage =
                last.texture->GetWidth() != m_pageSize || last.texture->GetHeight() != m_pageSize;
            if (!ownPage) {
                if (last.cursorX + paddedW > m_pageSize) {
                    last.shelfTop += last.shelfHeight;
                    last.shelfHeight = 0;
                    last.cursorX = 0;
                }
                // A taller glyph may still deepen the open shelf, as nothing lies below it yet.
                // With a 256 page, shelfTop 200 and paddedH 60, 260 exceeds 256 and a new page is
                // needed.
                if (last.shelfTop + std::max(last.shelfHeight, paddedH) <= m_pageSize) target = &last;
            }
        }
        if (target == nullptr) target = &NewPage(m_pageSize, m_pageSize);
    }
    Image& image = target->texture->GetMutableImage();
    const int left = target->cursorX + kPadding;
    const int top = target->shelfTop + kPadding;  // from the page's top edge
    for (int row = 0; row < height; ++row) {
        // Image rows count upwards: on a 256 page with top 1, row 0 lands at y 254.
        const int y = image.GetHeight() - 1 - (top + row);
        for (int col = 0; col < width; ++col) {
            const uint8_t alpha = coverage[static_cast<ptrdiff_t>(row) * pitch + col];
            image.SetPixel(left + col, y, Color32{255, 255, 255, alpha});
        }
    }
    target->texture->MarkChanged();
    target->cursorX += paddedW;
    target->shelfHeight = std::max(target->shelfHeight, paddedH);
    Placement placement;
    // Points at the texture, not the Page, so it survives m_pages reallocating.
    placement.page = target->texture.get();
    placement.rect = Rect{static_cast<float>(left), static_cast<float>(image.GetHeight() - top - height),
                          static_cast<float>(width), static_cast<float>(height)};
    return placement;
}

}  // namespace engine::detail

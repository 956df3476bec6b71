// Text layout and glyph meshes. Layouts are built in canvas units at the font size, so
// a text measures the same on every screen; on screen the glyphs are stretched by the
// canvas scale.
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Setters only store a value and mark caches stale through Changed; measuring waits until a
// getter, a layout pass or PopulateMesh needs a result. EnsureParsed first turns m_text into plain
// text and colour spans, then EnsureLayout picks a size and builds the lines, and PopulateMesh
// turns the lines that fit into textured quads. Preferred width and height are cached apart from
// the drawn layout and are measured at m_fontSize, even when best fit draws at another size.
TextAlignment HorizontalAlignment(TextAnchor anchor) {
    const float x = TextAnchorFraction(anchor).x;
    // The fractions 0, 0.5 and 1 are exact in floating point, so comparing with == picks the right
    // case.
    return x == 0.0f ? TextAlignment::Left : x == 1.0f ? TextAlignment::Right : TextAlignment::Center;
}

// Lines count as fitting while their full line height stays inside the height; a tiny
// tolerance keeps a text sized to exactly its lines from losing the last one to rounding.
int FittingLines(const TextLayout& layout, float lineSpacing, float height) {
    if (layout.lines.empty()) return 0;
    const float advance = layout.lineHeight * lineSpacing;
    int count = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // Spacing counts between lines but not after the last one. With line height 20, spacing
        // 1.5 and height 50 the bottoms are 20, 50 and 80, so two lines fit.
        const float bottom = advance * static_cast<float>(i) + layout.lineHeight;
        if (bottom > height + 0.01f) break;
        ++count;
    }
    return count;
}

}  // namespace

// The strings are the names used in templates, so renaming a member must leave them as they are.
void Text::DescribeFields(TypeBuilder<Text>& builder) {
    builder.Field("text", &Text::m_text);
    builder.Field("fontSize", &Text::m_fontSize);
    builder.Field("alignment", &Text::m_alignment);
    builder.Field("lineSpacing", &Text::m_lineSpacing);
    builder.Field("horizontalOverflow", &Text::m_horizontalOverflow);
    builder.Field("verticalOverflow", &Text::m_verticalOverflow);
    builder.Field("supportRichText", &Text::m_supportRichText);
    builder.Field("resizeTextForBestFit", &Text::m_bestFit);
    builder.Field("resizeTextMinSize", &Text::m_bestFitMin);
    builder.Field("resizeTextMaxSize", &Text::m_bestFitMax);
    builder.Field("font", &Text::m_fontPath);
}

void Text::OnCloned(const Component& original, const CloneContext& context) {
    Graphic::OnCloned(original, context);
    const auto& source = static_cast<const Text&>(original);
    m_font = source.m_font;
    // The path is copied along with the font so that OnEnable finds them matching and does not
    // load the same font again.
    m_loadedFontPath = source.m_loadedFontPath;
    m_parseStale = true;
    Changed(true);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    // Fields a template wrote went straight into the members: take them all as changed.
    if (!m_fontPath.IsEmpty() && m_fontPath.path != m_loadedFontPath)
        SetFont(std::string_view(m_fontPath.path));
    Changed(true);
}

// Pass false for settings that leave the preferred size alone, such as alignment: the drawn layout
// is rebuilt, but no parent layout pass is asked for. A text changed while inactive asks for no
// rebuild either; OnEnable calls this again.
void Text::Changed(bool affectsSize) {
    m_layoutStale = true;
    if (!affectsSize) return;
    m_preferredWidthStale = true;
    m_preferredHeightStale = true;
    if (IsActiveAndEnabled()) {
        if (auto* rect = RectTransform::Cast(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void Text::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text.assign(text);
    m_parseStale = true;
    Changed(true);
}

const std::string& Text::GetPlainText() {
    EnsureParsed();
    return m_plain;
}

const std::vector<TextColorRange>& Text::GetColorSpans() {
    EnsureParsed();
    return m_spans;
}

std::shared_ptr<Font> Text::GetFont() const {
    return m_font != nullptr ? m_font : Font::Default();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (m_font == font) return;
    m_font = std::move(font);
    Changed(true);
}

bool Text::SetFont(std::string_view resourcePath) {
    std::shared_ptr<Font> font = Font::Load(resourcePath);
    if (font == nullptr) {
        Log::Warning("Text '{}': no font at '{}'", GetName(), resourcePath);
        return false;
    }
    // OnEnable passes a view of m_fontPath.path, so the path is copied here before that member is
    // written. After a failed load neither path changes, and the next OnEnable tries again.
    m_loadedFontPath.assign(resourcePath);
    m_fontPath.path = m_loadedFontPath;
    SetFont(std::move(font));
    return true;
}

void Text::SetFontSize(int size) {
    // Clamping comes before the comparison, so an out-of-range size that clamps to the current one
    // causes no rebuild.
    size = std::clamp(size, Font::kMinPixelSize, Font::kMaxPixelSize);
    if (m_fontSize == size) return;
    m_fontSize = size;
    Changed(true);
}

void Text::SetAlignment(TextAnchor alignment) {
    if (m_alignment == alignment) return;
    m_alignment = alignment;
    Changed(false);
}

void Text::SetLineSpacing(float spacing) {
    if (m_lineSpacing == spacing) return;
    m_lineSpacing = spacing;
    Changed(true);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (m_horizontalOverflow == mode) return;
    m_horizontalOverflow = mode;
    Changed(true);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (m_verticalOverflow == mode) return;
    m_verticalOverflow = mode;
    Changed(false);
}

void Text::SetSupportRichText(bool support) {
    if (m_supportRichText == support) return;
    m_supportRichText = support;
    m_parseStale = true;
    Changed(true);
}

void Text::SetResizeTextForBestFit(bool bestFit) {
    if (m_bestFit == bestFit) return;
    m_bestFit = bestFit;
    Changed(true);
}

void Text::SetBestFitRange(int minSize, int maxSize) {
    m_bestFitMin = std::clamp(minSize, Font::kMinPixelSize, Font::kMaxPixelSize);
    // The minimum is already within the font limits, which keeps the bounds of this clamp in
    // order; a maximum below the minimum is raised to it.
    m_bestFitMax = std::clamp(maxSize, m_bestFitMin, Font::kMaxPixelSize);
    Changed(true);
}

// ---- Caches ---------------------------------------------------------------------------------

const Font* Text::ResolveFont() const {
    if (m_font != nullptr) return m_font.get();
    // The member shares ownership of the default font, so the raw pointer returned does not
    // dangle. While there is no default font, each call asks again.
    if (m_defaultFont == nullptr) m_defaultFont = Font::Default();
    return m_defaultFont.get();
}

void Text::EnsureParsed() const {
    if (!m_parseStale) return;
    if (m_supportRichText) {
        RichText::Parse(m_text, m_plain, m_spans);
    } else {
        m_plain = m_text;
        // Without this, spans parsed while rich text was on would go on colouring the plain text.
        m_spans.clear();
    }
    m_parseStale = false;
}

TextLayout Text::Build(const Font& font, int size, float wrapWidth) const {
    TextLayoutDef def;
    def.maxWidth = wrapWidth;
    def.lineSpacing = m_lineSpacing;
    def.alignment = HorizontalAlignment(m_alignment);
    return TextLayout::Build(font, static_cast<float>(size), m_plain, def);
}

// Binary search for the largest size that fits, taking it that a size fits whenever a larger one
// does. With bounds 10 and 40 and 27 the largest fit, it tries 25, 33, 29, 27 and 28. If nothing
// fits, the lower bound is returned.
int Text::BestFitSize(const Font& font, const Rect& rect, float wrapWidth) const {
    int low = m_bestFitMin;
    // Guards against a maximum below the minimum, since field values need not have come through
    // SetBestFitRange.
    int high = std::max(m_bestFitMax, m_bestFitMin);
    int best = low;
    while (low <= high) {
        const int size = (low + high) / 2;
        const TextLayout layout = Build(font, size, wrapWidth);
        // Wrapped lines already keep to the width, so only the height is tested; unwrapped text
        // must fit both ways.
        const bool fits =
            layout.size.y <= rect.height + 0.01f && (wrapWidth > 0.0f || layout.size.x <= rect.width + 0.01f);
        if (fits) {
            best = size;
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

void Text::EnsureLayout() {
    EnsureParsed();
    const Rect rect = LocalRect();
    const float wrapWidth =
        m_horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(rect.width, 0.0f) : 0.0f;
    // Best fit depends on the height as well; plain layouts only on the width.
    const float height = m_bestFit ? rect.height : 0.0f;
    if (!m_layoutStale && m_layoutWidth == wrapWidth && m_layoutHeight == height) return;
    const Font* font = ResolveFont();
    m_layoutWidth = wrapWidth;
    m_layoutHeight = height;
    m_layoutStale = false;
    // The stale flag is already cleared, so the empty layout stays cached until a change marks it
    // stale or its width or height key differs.
    if (font == nullptr) {
        m_layout = TextLayout{};
        m_layoutSize = m_fontSize;
        return;
    }
    m_layoutSize = m_bestFit ? BestFitSize(*font, rect, wrapWidth) : m_fontSize;
    m_layout = Build(*font, m_layoutSize, wrapWidth);
}

int Text::GetEffectiveFontSize() {
    EnsureLayout();
    return m_layoutSize;
}

const TextLayout& Text::GetLayout() {
    EnsureLayout();
    return m_layout;
}

int Text::GetVisibleLineCount() {
    EnsureLayout();
    if (m_verticalOverflow == VerticalWrapMode::Overflow) return static_cast<int>(m_layout.lines.size());
    return FittingLines(m_layout, m_lineSpacing, LocalRect().height);
}

// ---- Layout element --------------------------------------------------------------------------

float Text::GetPreferredWidth() const {
    if (!m_preferredWidthStale) return m_preferredWidth;
    EnsureParsed();
    const Font* font = ResolveFont();
    // This depends on the text, font and size but not on the rectangle, so the stale flag alone
    // decides when to measure again.
    m_preferredWidth =
        font != nullptr ? PreferredTextWidth(*font, static_cast<float>(m_fontSize), m_plain) : 0.0f;
    m_preferredWidthStale = false;
    return m_preferredWidth;
}

// Wraps at the width the rectangle has now, so the width must be settled before this runs.
void Text::CalculateLayoutInputVertical() {
    EnsureParsed();
    const Font* font = ResolveFont();
    if (font == nullptr) {
        m_preferredHeight = 0.0f;
        // The stale flag is left as it is, so a pending measurement still happens once a font
        // resolves.
        return;
    }
    const Rect rect = LocalRect();
    const float wrapWidth =
        m_horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(rect.width, 0.0f) : 0.0f;
    // Layouts around unchanged texts are redone often (a list re-spaced); measure again
    // only when the text or the width it wraps at changed.
    if (!m_preferredHeightStale && m_preferredHeightWidth == wrapWidth) return;
    m_preferredHeight = Build(*font, m_fontSize, wrapWidth).size.y;
    m_preferredHeightWidth = wrapWidth;
    m_preferredHeightStale = false;
}

float Text::GetPreferredHeight() const {
    // Unlike the width, this never measures: it returns what CalculateLayoutInputVertical last
    // stored, or 0 before that.
    return m_preferredHeight;
}

// ---- Mesh --------------------------------------------------------------------------------------

void Text::PopulateMesh(UIMesh& mesh) {
    EnsureLayout();
    const Font* font = ResolveFont();
    if (font == nullptr || m_layout.lines.empty()) return;
    const Rect rect = LocalRect();
    const Vector2 anchor = TextAnchorFraction(m_alignment);
    const int visible = GetVisibleLineCount();
    if (visible == 0) return;
    const float advance = m_layout.lineHeight * m_lineSpacing;
    // Only visible lines count, so truncated text is aligned by what is drawn. Three lines of
    // height 20 with an advance of 30 give 80.
    const float blockHeight = advance * static_cast<float>(visible - 1) + m_layout.lineHeight;
    // Wrapped lines were aligned inside the wrap width, so the block takes that whole width;
    // otherwise it is as wide as the layout.
    const float blockWidth = m_layoutWidth > 0.0f ? m_layoutWidth : m_layout.size.x;
    const float left = rect.XMin() + (rect.width - blockWidth) * anchor.x;
    // Y grows upwards. With a height of 100 and a block of 40, a middle anchor puts the top 30
    // below YMax and a lower anchor 60 below. A block taller than the rectangle sticks out on the
    // side away from its anchor.
    const float top = rect.YMax() - (rect.height - blockHeight) * (1.0f - anchor.y);
    const int pixelSize = m_layout.pixelSize;
    // Moves only forwards across all lines, which relies on spans and glyphs both following the
    // byte order of the plain text.
    size_t span = 0;
    for (int lineIndex = 0; lineIndex < visible; ++lineIndex) {
        const TextLine& line = m_layout.lines[static_cast<size_t>(lineIndex)];
        for (const PlacedGlyph& placed : line.glyphs) {
            const Glyph& glyph = font->GetGlyph(placed.codepoint, pixelSize);
            if (glyph.atlas == nullptr || glyph.width <= 0 || glyph.height <= 0) continue;
            while (span < m_spans.size() && m_spans[span].end <= placed.byteIndex) ++span;
            Color glyphColor = color;
            if (span < m_spans.size() && m_spans[span].begin <= placed.byteIndex) {
                const Color& spanColor = m_spans[span].color;
                // A span replaces the colour but multiplies the alpha, so fading the whole text
                // fades tagged parts too: 0.5 and 0.5 give 0.25.
                glyphColor = Color(spanColor.r, spanColor.g, spanColor.b, spanColor.a * color.a);
            }
            const float x0 = left + placed.x + static_cast<float>(glyph.bearingX);
            // The baseline is measured down from the top and the bearing up from the baseline.
            // With top 100, baseline 16, bearing 12 and height 14, the quad spans 82 to 96.
            const float y1 = top - line.baseline + static_cast<float>(glyph.bearingY);
            const Rect quad(x0, y1 - static_cast<float>(glyph.height), static_cast<float>(glyph.width),
                            static_cast<float>(glyph.height));
            const float atlasW = static_cast<float>(std::max(glyph.atlas->GetWidth(), 1));
            const float atlasH = static_cast<float>(std::max(glyph.atlas->GetHeight(), 1));
            const Rect uv(glyph.atlasRect.x / atlasW, glyph.atlasRect.y / atlasH,
                          glyph.atlasRect.width / atlasW, glyph.atlasRect.height / atlasH);
            // Set for each glyph, since glyphs of one text may lie on different atlases.
            mesh.UseTexture(glyph.atlas);
            mesh.AddRect(quad, uv, glyphColor);
        }
    }
}

}  // namespace engine

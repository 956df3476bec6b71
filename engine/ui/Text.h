// A UI text: TrueType glyphs laid out in the rectangle at a font size (canvas units),
// aligned by a TextAnchor, wrapped at the rectangle's width or overflowing it, cut to the
// lines that fit or overflowing downwards, with rich-text colour tags and an optional best
// fit (the largest size between two bounds that fits). Its preferred width is the width
// of its longest line unwrapped, which grows with the text. Layout is cached and redone
// only when the text, a setting or the rectangle's width changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text final : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    // ---- Content -------------------------------------------------------------------------
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    // The text without its colour tags, and the coloured spans of it.
    [[nodiscard]] const std::string& GetPlainText();
    [[nodiscard]] const std::vector<TextColorRange>& GetColorSpans();

    // ---- Settings ------------------------------------------------------------------------
    // Null uses the game's default font.
    [[nodiscard]] std::shared_ptr<Font> GetFont() const;
    void SetFont(std::shared_ptr<Font> font);
    // False (font kept) when no font loads from the resource path.
    bool SetFont(std::string_view resourcePath);
    [[nodiscard]] int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    [[nodiscard]] TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    [[nodiscard]] float GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    [[nodiscard]] HorizontalWrapMode GetHorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    [[nodiscard]] VerticalWrapMode GetVerticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    [[nodiscard]] bool GetSupportRichText() const { return m_supportRichText; }
    void SetSupportRichText(bool support);
    [[nodiscard]] bool GetResizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool bestFit);
    void SetBestFitRange(int minSize, int maxSize);
    [[nodiscard]] int GetBestFitMinSize() const { return m_bestFitMin; }
    [[nodiscard]] int GetBestFitMaxSize() const { return m_bestFitMax; }

    // ---- Measuring ------------------------------------------------------------------------
    // The size the text is drawn at (the best fit when on).
    [[nodiscard]] int GetEffectiveFontSize();
    // The layout as drawn in the current rectangle.
    [[nodiscard]] const TextLayout& GetLayout();
    // How many lines are drawn (all of them, or those that fit when truncating).
    [[nodiscard]] int GetVisibleLineCount();

    // ---- Layout element ---------------------------------------------------------------------
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override;
    [[nodiscard]] float GetMinWidth() const override { return 0.0f; }
    [[nodiscard]] float GetPreferredWidth() const override;
    [[nodiscard]] float GetFlexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float GetMinHeight() const override { return 0.0f; }
    // The height of all lines wrapped at the current width.
    [[nodiscard]] float GetPreferredHeight() const override;
    [[nodiscard]] float GetFlexibleHeight() const override { return -1.0f; }

    void PopulateMesh(UIMesh& mesh) override;

    // Template field names: text, fontSize, alignment, lineSpacing, horizontalOverflow,
    // verticalOverflow, supportRichText, resizeTextForBestFit, resizeTextMinSize,
    // resizeTextMaxSize, font (a resource path).
    static void DescribeFields(TypeBuilder<Text>& builder);

protected:
    void OnEnable() override;
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    void Changed(bool affectsSize);
    void EnsureParsed() const;
    void EnsureLayout();
    [[nodiscard]] TextLayout Build(const Font& font, int size, float wrapWidth) const;
    [[nodiscard]] int BestFitSize(const Font& font, const Rect& rect, float wrapWidth) const;
    [[nodiscard]] const Font* ResolveFont() const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    ResourcePath m_fontPath;
    int m_fontSize = 14;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_supportRichText = true;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;

    // Caches, redone when marked stale or when their inputs differ.
    mutable std::string m_plain;
    mutable std::vector<TextColorRange> m_spans;
    mutable bool m_parseStale = true;
    TextLayout m_layout;
    bool m_layoutStale = true;
    float m_layoutWidth = -1.0f;
    float m_layoutHeight = -1.0f;
    int m_layoutSize = 0;
    mutable float m_preferredWidth = 0.0f;
    mutable bool m_preferredWidthStale = true;
    float m_preferredHeight = 0.0f;
    float m_preferredHeightWidth = -1.0f;  // the wrap width m_preferredHeight was measured at
    bool m_preferredHeightStale = true;
    std::string m_loadedFontPath;
    mutable std::shared_ptr<Font> m_defaultFont;
};

template <>
struct EnumNames<Text::HorizontalWrapMode> {
    static constexpr std::pair<std::string_view, Text::HorizontalWrapMode> values[] = {
        {"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}};
};
template <>
struct EnumNames<Text::VerticalWrapMode> {
    static constexpr std::pair<std::string_view, Text::VerticalWrapMode> values[] = {
        {"Truncate", Text::VerticalWrapMode::Truncate}, {"Overflow", Text::VerticalWrapMode::Overflow}};
};

ENGINE_COMPONENT_DESCRIBED(Text, "Text", Graphic, &Text::DescribeFields);

}  // namespace engine

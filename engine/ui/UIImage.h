// A UI picture: a sprite (or plain white) tinted by the graphic's colour, drawn whole
// (simple, optionally keeping the sprite's aspect), nine-sliced by the sprite's border
// (sliced), or partly (filled: horizontally, vertically or radially from an origin by a
// fill amount, the shape of countdown rings and progress bars). Named apart from
// engine::Image, the pixel buffer of the renderer.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/ResourcePath.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class UIImage final : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    [[nodiscard]] const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    // Null draws a plain rectangle in the graphic's colour.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Loads the sprite at a resource path ("Textures/ui/btn_start"); false (sprite kept)
    // when there is none.
    bool SetSprite(std::string_view resourcePath);

    [[nodiscard]] float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);  // clamped to [0, 1]
    // Sizes the rectangle to the sprite's size in canvas units (pixels x 100 / pixelsPerUnit).
    void SetNativeSize();
    // The sprite's size in canvas units; zero without a sprite.
    [[nodiscard]] Vector2 GetNativeSize() const;

    void PopulateMesh(UIMesh& mesh) override;

    // Layout: the preferred size is the native size; a sliced image needs its borders.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float GetMinWidth() const override;
    [[nodiscard]] float GetPreferredWidth() const override { return GetNativeSize().x; }
    [[nodiscard]] float GetFlexibleWidth() const override { return -1.0f; }
    [[nodiscard]] float GetMinHeight() const override;
    [[nodiscard]] float GetPreferredHeight() const override { return GetNativeSize().y; }
    [[nodiscard]] float GetFlexibleHeight() const override { return -1.0f; }

    Type type = Type::Simple;
    bool preserveAspect = false;  // simple and filled: fit the sprite's aspect inside the rect
    bool fillCenter = true;       // sliced: draw the middle part
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;         // an Origin... value of the fill method
    float fillAmount = 1.0f;    // 0..1
    bool fillClockwise = true;  // radial direction
    ResourcePath spritePath;    // template field; loaded when the image is enabled

protected:
    void OnEnable() override;
    void OnCloned(const Component& original, const CloneContext& context) override;

private:
    // The part of the rectangle the sprite is drawn in.
    [[nodiscard]] Rect DrawingRect() const;
    void AddSliced(UIMesh& mesh, const Rect& rect, const Rect& uv, Color tint) const;
    void AddFilled(UIMesh& mesh, const Rect& rect, const Rect& uv, Color tint) const;
    void AddRadial(UIMesh& mesh, const Rect& rect, const Rect& uv, Color tint) const;
    [[nodiscard]] float UnitsPerPixel() const;

    std::shared_ptr<Sprite> m_sprite;
    std::string m_loadedPath;
};

template <>
struct EnumNames<UIImage::Type> {
    static constexpr std::pair<std::string_view, UIImage::Type> values[] = {
        {"Simple", UIImage::Type::Simple},
        {"Sliced", UIImage::Type::Sliced},
        {"Filled", UIImage::Type::Filled}};
};
template <>
struct EnumNames<UIImage::FillMethod> {
    static constexpr std::pair<std::string_view, UIImage::FillMethod> values[] = {
        {"Horizontal", UIImage::FillMethod::Horizontal},
        {"Vertical", UIImage::FillMethod::Vertical},
        {"Radial360", UIImage::FillMethod::Radial360}};
};

ENGINE_COMPONENT(UIImage, Graphic, type, preserveAspect, fillCenter, fillMethod, fillOrigin, fillAmount,
                 fillClockwise, spritePath);

}  // namespace engine

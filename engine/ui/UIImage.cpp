// Image meshes. A radial fill is built as a fan from the centre over the part of the
// rectangle's outline the sweep covers (the start edge point, the corners passed, the end
// edge point), so it stays exact for any aspect ratio.
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Builds the triangles of a UI picture and keeps its sprite in step with its resource path.
// PopulateMesh opens a batch for the sprite's texture, then branches on the image type to a plain
// rectangle, a nine-slice or a fill, and a partial radial fill goes on to AddRadial. Sprite pixels
// become canvas units through UnitsPerPixel, so native size, minimum size and drawn borders agree.
// m_loadedPath records which path the current sprite stands for, and OnEnable loads only when
// spritePath differs from it.
constexpr float kTwoPi = 2.0f * Mathf::PI;

// Maps a point linearly from rect into uv: with rect.x 10 and width 200, x = 60 is a quarter of
// the way across. An axis without size gives the low edge of uv instead of dividing by zero.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 point) {
    const float u = rect.width > 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height > 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Where the ray from the rectangle's centre at `angle` (radians, counter-clockwise from +x)
// leaves the rectangle.
Vector2 EdgePoint(const Rect& rect, float angle) {
    const Vector2 c = rect.Center();
    const float hx = rect.width * 0.5f;
    const float hy = rect.height * 0.5f;
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    // The ray is scaled until it meets the nearer side. In a 200 by 100 rectangle at 45 degrees
    // the right side needs t = 141.4 and the top 70.7, so it leaves through the top, 50 right of
    // and 50 above the centre. A direction component near zero never reaches its pair of sides and
    // is left out of the minimum.
    float t = Mathf::Infinity;
    if (std::fabs(dx) > 1e-7f) t = std::min(t, hx / std::fabs(dx));
    if (std::fabs(dy) > 1e-7f) t = std::min(t, hy / std::fabs(dy));
    return {c.x + dx * t, c.y + dy * t};
}

float Wrap(float angle) {
    float wrapped = std::fmod(angle, kTwoPi);
    // fmod keeps the sign of its input, so a negative angle needs one more turn: -PI/2 becomes
    // 3PI/2.
    if (wrapped < 0.0f) wrapped += kTwoPi;
    return wrapped;
}

}  // namespace

void UIImage::OnCloned(const Component& original, const CloneContext& context) {
    Graphic::OnCloned(original, context);
    const auto& source = static_cast<const UIImage&>(original);
    // The clone shares the sprite object, and takes the loaded path with it so that OnEnable does
    // not load the same path again.
    m_sprite = source.m_sprite;
    m_loadedPath = source.m_loadedPath;
}

void UIImage::OnEnable() {
    Graphic::OnEnable();
    // A failed load leaves m_loadedPath as it was, so the next enable tries again.
    if (!spritePath.IsEmpty() && spritePath.path != m_loadedPath)
        SetSprite(std::string_view(spritePath.path));
}

void UIImage::SetSprite(std::shared_ptr<Sprite> sprite) {
    // A sprite set in code replaces the template's: enabling the image later must not load
    // the template's path over it (an image copied from a template that was never enabled).
    m_loadedPath = spritePath.path;
    // Compared before the move below, while both sprites can still be read. A null sprite counts
    // as size zero, and a swap between equal sizes marks no layout.
    const bool sizeChanged =
        (m_sprite ? m_sprite->GetSize() : Vector2()) != (sprite ? sprite->GetSize() : Vector2());
    m_sprite = std::move(sprite);
    RectTransform* rect = RectTransform::Cast(GetTransform());
    if (sizeChanged && rect != nullptr && IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

bool UIImage::SetSprite(std::string_view resourcePath) {
    std::shared_ptr<Sprite> sprite = Sprite::Load(resourcePath);
    if (sprite == nullptr) {
        Log::Warning("Image '{}': no sprite at '{}'", GetName(), resourcePath);
        return false;
    }
    // The view may point into spritePath.path, as it does from OnEnable, so it is copied before
    // that string is written. Both strings must be set before the call below, which copies
    // spritePath.path into m_loadedPath again.
    m_loadedPath.assign(resourcePath);
    spritePath.path = m_loadedPath;
    SetSprite(std::move(sprite));
    return true;
}

void UIImage::SetFillAmount(float amount) {
    fillAmount = Mathf::Clamp01(amount);
}

float UIImage::UnitsPerPixel() const {
    // At 200 pixels per unit a pixel is 0.5 canvas units, so a 64 pixel sprite is 32 wide. Without
    // a sprite, or with a pixelsPerUnit that is not positive, the factor is 1.
    return m_sprite != nullptr && m_sprite->pixelsPerUnit > 0.0f ? 100.0f / m_sprite->pixelsPerUnit : 1.0f;
}

Vector2 UIImage::GetNativeSize() const {
    return m_sprite != nullptr ? m_sprite->GetSize() * UnitsPerPixel() : Vector2();
}

void UIImage::SetNativeSize() {
    RectTransform* rect = RectTransform::Cast(GetTransform());
    if (m_sprite == nullptr || rect == nullptr) return;
    // The anchors are brought together first, so that the size delta stands for the whole size.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta(GetNativeSize());
}

float UIImage::GetMinWidth() const {
    if (type != Type::Sliced || m_sprite == nullptr) return 0.0f;
    // Border x and z are left and right, y and w bottom and top. Below this width AddSliced has to
    // shrink the borders.
    return (m_sprite->border.x + m_sprite->border.z) * UnitsPerPixel();
}

float UIImage::GetMinHeight() const {
    if (type != Type::Sliced || m_sprite == nullptr) return 0.0f;
    return (m_sprite->border.y + m_sprite->border.w) * UnitsPerPixel();
}

Rect UIImage::DrawingRect() const {
    const Rect rect = LocalRect();
    if (!preserveAspect || m_sprite == nullptr) return rect;
    const Vector2 size = m_sprite->GetSize();
    // Keeps both aspect divisions below away from zero.
    if (size.x <= 0.0f || size.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteAspect = size.x / size.y;
    if (spriteAspect > rect.width / rect.height) {
        // A relatively wider sprite keeps the full width and is centred vertically: 200 by 100 in
        // a 100 by 100 rectangle gets height 50, moved up by 25.
        const float height = rect.width / spriteAspect;
        return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
    }
    const float width = rect.height * spriteAspect;
    return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
}

void UIImage::PopulateMesh(UIMesh& mesh) {
    const Texture* texture = m_sprite != nullptr ? m_sprite->GetTexture().get() : nullptr;
    const Rect uv = m_sprite != nullptr ? m_sprite->GetUvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // Must come before any geometry, since triangles are counted into the newest batch.
    mesh.UseTexture(texture);
    switch (type) {
        case Type::Sliced:
            if (m_sprite != nullptr && m_sprite->HasBorder()) {
                // Slicing uses the whole local rectangle, so preserveAspect has no effect here.
                // AddSliced reads m_sprite unchecked and relies on the test above.
                AddSliced(mesh, LocalRect(), uv, color);
                return;
            }
            mesh.AddRect(LocalRect(), uv, color);
            return;
        case Type::Filled:
            AddFilled(mesh, DrawingRect(), uv, color);
            return;
        case Type::Simple:
            break;
    }
    mesh.AddRect(DrawingRect(), uv, color);
}

void UIImage::AddSliced(UIMesh& mesh, const Rect& rect, const Rect& uv, Color tint) const {
    const Vector4 border = m_sprite->border;
    const float scale = UnitsPerPixel();
    float left = border.x * scale, bottom = border.y * scale, right = border.z * scale,
          top = border.w * scale;
    // Borders that do not fit shrink evenly rather than overlap.
    if (left + right > rect.width && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves no
        // middle column.
        const float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > rect.height && bottom + top > 0.0f) {
        const float shrink = rect.height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const Texture* texture = m_sprite->GetTexture().get();
    const float texW = static_cast<float>(std::max(texture != nullptr ? texture->GetWidth() : 1, 1));
    const float texH = static_cast<float>(std::max(texture != nullptr ? texture->GetHeight() : 1, 1));
    const float xs[4] = {rect.XMin(), rect.XMin() + left, rect.XMax() - right, rect.XMax()};
    const float ys[4] = {rect.YMin(), rect.YMin() + bottom, rect.YMax() - top, rect.YMax()};
    // Texture cuts use the border in pixels, neither scaled nor shrunk, so a squeezed border still
    // shows all of its artwork.
    const float us[4] = {uv.XMin(), uv.XMin() + border.x / texW, uv.XMax() - border.z / texW, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + border.y / texH, uv.YMax() - border.w / texH, uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            // Skips cells without area, such as those of a zero border or a middle squeezed away.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            mesh.AddRect(Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]),
                         Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]), tint);
        }
    }
}

void UIImage::AddFilled(UIMesh& mesh, const Rect& rect, const Rect& uv, Color tint) const {
    // fillAmount is a public field and can be written without SetFillAmount, so it is clamped
    // again here.
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    if (fillMethod == FillMethod::Radial360) {
        if (amount >= 1.0f) {
            mesh.AddRect(rect, uv, tint);
        } else {
            AddRadial(mesh, rect, uv, tint);
        }
        return;
    }
    Rect part = rect;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = rect.width * amount;
        // With width 200 and amount 0.25 the part is 50 wide and ends at the right edge. Other
        // origin values leave it at the left.
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) part.x = rect.XMax() - part.width;
    } else {
        part.height = rect.height * amount;
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) part.y = rect.YMax() - part.height;
    }
    // The texture is cropped to the same share as the rectangle, so the picture is revealed rather
    // than squeezed.
    const Vector2 uvMin = UvAt(rect, uv, part.Min());
    const Vector2 uvMax = UvAt(rect, uv, part.Max());
    mesh.AddRect(part, Rect::MinMaxRect(uvMin.x, uvMin.y, uvMax.x, uvMax.y), tint);
}

void UIImage::AddRadial(UIMesh& mesh, const Rect& rect, const Rect& uv, Color tint) const {
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    // Indexed by Origin360: bottom, right, top, left. The clamp below keeps other fillOrigin
    // values inside the table.
    static constexpr float kOriginAngles[4] = {-0.5f * Mathf::PI, 0.0f, 0.5f * Mathf::PI, Mathf::PI};
    const float start = kOriginAngles[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float sweep = Mathf::Clamp01(fillAmount) * kTwoPi;
    const float cornerAngle = std::atan2(rect.height, rect.width);
    const float corners[4] = {cornerAngle, Mathf::PI - cornerAngle, cornerAngle - Mathf::PI, -cornerAngle};
    // The corners the sweep passes, by how far along the sweep they lie.
    float passed[4];
    int passedCount = 0;
    for (float corner : corners) {
        // Distance from the start in the fill direction. For a square filled clockwise from the
        // bottom, the bottom-left corner lies at PI/4 and the top-left at 3PI/4; an amount of 0.5
        // sweeps PI and passes just these two.
        const float along = Wrap((corner - start) * direction);
        // A corner exactly at either end is dropped, because the rim gets a point there anyway.
        if (along <= 0.0f || along >= sweep) continue;
        int at = passedCount++;
        // Insertion sort by distance: the rim must be visited in sweep order or the fan's
        // triangles would overlap.
        while (at > 0 && passed[at - 1] > along) {
            passed[at] = passed[at - 1];
            --at;
        }
        passed[at] = along;
    }
    const Vector2 center = rect.Center();
    const uint32_t hub = mesh.AddVertex(center, tint, UvAt(rect, uv, center));
    uint32_t previous = 0;
    const auto addRim = [&](float along, bool first) {
        const Vector2 point = EdgePoint(rect, start + direction * along);
        const uint32_t index = mesh.AddVertex(point, tint, UvAt(rect, uv, point));
        // Each rim point after the first closes a triangle with the hub and the point before it,
        // so two passed corners give three triangles. Their winding follows the fill direction.
        if (!first) mesh.AddTriangle(hub, previous, index);
        previous = index;
    };
    addRim(0.0f, true);
    for (int i = 0; i < passedCount; ++i) addRim(passed[i], false);
    addRim(sweep, false);
}

}  // namespace engine

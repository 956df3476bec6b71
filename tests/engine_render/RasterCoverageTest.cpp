// Which pixels the offscreen rasteriser covers, against the rule it promises: a pixel is
// covered when its centre lies inside every edge of the triangle, both snapped to 1/256
// pixel, a centre exactly on an edge going to one side only. Seeded random triangles and
// outlines, with ties, slivers, clipping and targets they overhang.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/ShapePath.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace engine {
namespace {

constexpr int kSize = 64;
constexpr Color32 kBlack{0, 0, 0, 255};

struct Snapped {
    int64_t x = 0;
    int64_t y = 0;
};

Snapped Snap(Vector2 p) {
    return Snapped{std::llround(static_cast<double>(p.x) * 256.0),
                   std::llround(static_cast<double>(p.y) * 256.0)};
}

// The edge from a to b, tested at pixel centre (x, y): inside on its left, ties kept by
// edges running down (or right along a row).
bool InsideEdge(Snapped a, Snapped b, int x, int y) {
    const int64_t px = static_cast<int64_t>(x) * 256 + 128;
    const int64_t py = static_cast<int64_t>(y) * 256 + 128;
    const int64_t w = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    const bool ownsTies = b.y - a.y < 0 || (b.y == a.y && b.x - a.x > 0);
    return w >= (ownsTies ? 0 : 1);
}

// Pixels of a counter-clockwise snapped outline, by testing every pixel against every edge.
std::vector<bool> ExpectedCoverage(const std::vector<Snapped>& outline, std::optional<Rect> clip) {
    std::vector<bool> covered(kSize * kSize, false);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (clip && (x < clip->XMin() || x >= clip->XMax() || y < clip->YMin() || y >= clip->YMax())) {
                continue;
            }
            bool inside = true;
            for (size_t i = 0; i < outline.size() && inside; ++i) {
                inside = InsideEdge(outline[i], outline[(i + 1) % outline.size()], x, y);
            }
            covered[static_cast<size_t>(y * kSize + x)] = inside;
        }
    }
    return covered;
}

int64_t TwiceArea(const std::vector<Snapped>& outline) {
    int64_t sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Snapped a = outline[i], b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Compares the device's pixels with the expected set: covered ones must show `colour`,
// the others the black they were cleared to.
void ExpectCoverage(const SoftwareRenderDevice& device, const std::vector<bool>& expected, Color32 colour) {
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Color32 shown = device.GetImage().GetPixel(x, y);
            const Color32 wanted = expected[static_cast<size_t>(y * kSize + x)] ? colour : kBlack;
            if (shown != wanted && wrong++ < 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << " shows " << int(shown.r) << "," << int(shown.g)
                              << "," << int(shown.b) << " instead of " << int(wanted.r) << ","
                              << int(wanted.g) << "," << int(wanted.b);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Random corners: anywhere around the target, on the quarter-pixel grid for some (so that
// centres fall exactly on edges), and now and then a sliver or a speck.
Vector2 RandomCorner(std::mt19937& random, bool onGrid) {
    std::uniform_real_distribution<float> coordinate(-24.0f, kSize + 24.0f);
    Vector2 p(coordinate(random), coordinate(random));
    if (onGrid) p = Vector2(std::round(p.x * 4.0f) / 4.0f, std::round(p.y * 4.0f) / 4.0f);
    return p;
}

TEST(RasterCoverage, TrianglesCoverExactlyThePixelCentresTheirEdgesEnclose) {
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int round = 0; round < 400; ++round) {
        const int shape = kind(random);
        const bool onGrid = shape == 1;
        std::array<Vector2, 3> corners = {RandomCorner(random, onGrid), RandomCorner(random, onGrid),
                                          RandomCorner(random, onGrid)};
        if (shape == 2)
            corners[2] = corners[0] + (corners[1] - corners[0]) * unit(random) + Vector2(0.3f, -0.2f);
        if (shape == 3) {
            corners[1] = corners[0] + Vector2(unit(random) * 2.0f, unit(random) * 2.0f);
            corners[2] = corners[0] + Vector2(-unit(random) * 2.0f, unit(random) * 2.0f);
        }
        std::optional<Rect> clip;
        if (shape == 4) clip = Rect(8, 12, 40, 30);
        SCOPED_TRACE(testing::Message() << "round " << round << ": (" << corners[0].x << "," << corners[0].y
                                        << ") (" << corners[1].x << "," << corners[1].y << ") ("
                                        << corners[2].x << "," << corners[2].y << ")");

        SoftwareRenderDevice device(kSize, kSize);
        device.Clear(Color::Black());
        if (clip) device.PushClipRect(*clip);
        const Vertex vertices[] = {{corners[0], Color32{255, 255, 255, 255}, {}},
                                   {corners[1], Color32{255, 255, 255, 255}, {}},
                                   {corners[2], Color32{255, 255, 255, 255}, {}}};
        const uint32_t indices[] = {0, 1, 2};
        device.DrawGeometry(nullptr, vertices, indices);
        if (clip) device.PopClipRect();

        std::vector<Snapped> outline = {Snap(corners[0]), Snap(corners[1]), Snap(corners[2])};
        const int64_t area = TwiceArea(outline);
        if (area < 0) std::swap(outline[1], outline[2]);
        const std::vector<bool> expected =
            area == 0 ? std::vector<bool>(kSize * kSize, false) : ExpectedCoverage(outline, clip);
        ExpectCoverage(device, expected, Color32{255, 255, 255, 255});
        if (HasFailure()) return;
    }
}

// However a convex outline is cut into triangles, each pixel inside it is blended once:
// a translucent fill shows one colour, on exactly the pixels inside the outline.
TEST(RasterCoverage, TranslucentConvexOutlinesBlendEachPixelInsideOnce) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-8.0f, kSize + 8.0f);
    std::uniform_real_distribution<float> radius(0.6f, 40.0f);
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    for (int round = 0; round < 120; ++round) {
        const Vector2 centre(position(random), position(random));
        std::vector<Vector2> points;
        switch (round % 3) {
            case 0:
                points = ShapePath::Circle(centre, radius(random), ShapePath::CircleSegments(radius(random)));
                break;
            case 1:
                points = ShapePath::Ellipse(centre, Vector2(radius(random), radius(random) * 0.3f),
                                            7 + round % 30);
                break;
            default: {
                // A turned rectangle.
                const float a = angle(random), w = radius(random), h = radius(random) * 0.5f;
                const Vector2 along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
                points = {centre - along * w - across * h, centre + along * w - across * h,
                          centre + along * w + across * h, centre - along * w + across * h};
            }
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << points.size() << " corners around "
                                        << centre.x << "," << centre.y);
        SoftwareRenderDevice device(kSize, kSize);
        device.Clear(Color::Black());
        device.FillConvexPolygon(points, Color(0, 1, 0, 0.5f));

        std::vector<Snapped> outline;
        for (Vector2 p : points) outline.push_back(Snap(p));
        if (TwiceArea(outline) < 0) std::reverse(outline.begin(), outline.end());
        ExpectCoverage(device, ExpectedCoverage(outline, std::nullopt), Color32{0, 128, 0, 255});
        if (HasFailure()) return;
    }
}

// Hands everything to a software surface as the engine's own triangles, so that the
// surface's row fills can be held against them.
class TrianglesOnly final : public RenderDevice {
public:
    explicit TrianglesOnly(SoftwareRenderDevice& surface) : m_surface(surface) {}
    [[nodiscard]] int GetWidth() const override { return m_surface.GetWidth(); }
    [[nodiscard]] int GetHeight() const override { return m_surface.GetHeight(); }
    void Clear(Color color) override { m_surface.Clear(color); }
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, BlendMode blend) override {
        m_surface.DrawGeometry(texture, vertices, indices, blend);
    }

protected:
    void ApplyClipRect(const std::optional<Rect>& clip) override {
        if (m_clipped) m_surface.PopClipRect();
        m_clipped = clip.has_value();
        if (clip) m_surface.PushClipRect(*clip);
    }
    void ApplyRenderTarget(RenderTexture* /*target*/) override {}

private:
    SoftwareRenderDevice& m_surface;
    bool m_clipped = false;
};

// Draws on a software surface with its row fills and on one given the triangles only; the
// number of pixels that differ, the first few reported.
int PixelsUnlikeTheTriangles(const std::function<void(RenderDevice&)>& draw) {
    SoftwareRenderDevice rows(kSize, kSize);
    draw(rows);
    SoftwareRenderDevice reference(kSize, kSize);
    TrianglesOnly triangles(reference);
    draw(triangles);
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Color32 shown = rows.GetImage().GetPixel(x, y);
            const Color32 wanted = reference.GetImage().GetPixel(x, y);
            if (shown != wanted && wrong++ < 5) {
                ADD_FAILURE() << "pixel " << x << "," << y << " shows " << int(shown.g) << " instead of "
                              << int(wanted.g);
            }
        }
    }
    return wrong;
}

// Filled and outlined circles, ellipses, capsules and boxes, translucent so that a pixel
// blended twice or missed shows: the software surface gives the pixels the triangles give,
// thin outlines, thick ones, ones wider than the shape and clipped ones alike.
TEST(RasterCoverage, ShapesAndOutlinesMatchTheirTrianglesPixelForPixel) {
    std::mt19937 random(1227);
    std::uniform_real_distribution<float> position(-10.0f, kSize + 10.0f);
    std::uniform_real_distribution<float> size(0.1f, 36.0f);
    std::uniform_real_distribution<float> width(0.2f, 12.0f);
    const Color colour(0.2f, 0.9f, 0.4f, 0.6f);
    for (int round = 0; round < 300; ++round) {
        const Vector2 centre(position(random), position(random));
        const float r = size(random);
        const float thickness = width(random);
        const Vector2 other = centre + Vector2(size(random), size(random) - 18.0f);
        const std::vector<Vector2> ellipse =
            ShapePath::Ellipse(centre, Vector2(r, size(random) * 0.5f), ShapePath::CircleSegments(r));
        const int kind = round % 7;
        std::optional<Rect> clip;
        if (round % 5 == 4) clip = Rect(6, 10, 37, 29);
        SCOPED_TRACE(testing::Message() << "round " << round << ": kind " << kind << " at " << centre.x << ","
                                        << centre.y << " size " << r << " width " << thickness);
        const auto draw = [&](RenderDevice& device) {
            device.Clear(Color::Black());
            if (clip) device.PushClipRect(*clip);
            switch (kind) {
                case 0:
                    device.FillCircle(centre, r, colour);
                    break;
                case 1:
                    device.DrawCircle(centre, r, colour, thickness);
                    break;
                case 2:
                    device.DrawPolygon(ellipse, colour, thickness);
                    break;
                case 3:
                    device.FillCapsule(centre, other, r * 0.3f, colour);
                    break;
                case 4:
                    device.DrawCapsule(centre, other, r * 0.3f, colour, thickness);
                    break;
                case 5:
                    device.DrawRect(Rect(centre.x, centre.y, r, r * 0.7f), colour, thickness);
                    break;
                default:
                    device.DrawLine(centre, other, colour, thickness);
            }
            if (clip) device.PopClipRect();
        };
        EXPECT_EQ(PixelsUnlikeTheTriangles(draw), 0);
        if (HasFailure()) return;
    }
}

// A shape's fill and then its outline over it, as shape renderers draw them: the outline
// takes over what the fill worked out for the same outline, which must hold only while it
// is the same (the same snapped corners over the same pixels). Opaque and translucent
// colours, the same shape filled twice, a clip narrowed or moved between fill and outline,
// a nearly identical shape next, all against the triangles pixel for pixel.
TEST(RasterCoverage, OutlinesOverTheirFillsMatchTheirTrianglesPixelForPixel) {
    std::mt19937 random(4242);
    std::uniform_real_distribution<float> position(-6.0f, kSize + 6.0f);
    std::uniform_real_distribution<float> size(2.0f, 30.0f);
    std::uniform_real_distribution<float> width(0.3f, 6.0f);
    const Color fills[] = {Color(0.9f, 0.2f, 0.2f, 1.0f), Color(0.2f, 0.9f, 0.4f, 0.6f)};
    const Color outlines[] = {Color(0.1f, 0.1f, 0.1f, 1.0f), Color(0.3f, 0.3f, 1.0f, 0.5f)};
    for (int round = 0; round < 200; ++round) {
        const Vector2 centre(position(random), position(random));
        const Vector2 radii(size(random), size(random));
        const float thickness = width(random);
        const std::vector<Vector2> ellipse =
            ShapePath::Ellipse(centre, radii * 0.5f, ShapePath::CircleSegments(std::max(radii.x, radii.y)));
        std::vector<Vector2> nudged = ellipse;
        nudged[round % nudged.size()].x += 1.0f / 512.0f;  // the same but for one corner
        const Color fill = fills[round % 2];
        const Color outline = outlines[(round / 2) % 2];
        const int kind = round % 5;
        SCOPED_TRACE(testing::Message() << "round " << round << ": kind " << kind);
        const auto draw = [&](RenderDevice& device) {
            device.Clear(Color::Black());
            device.FillConvexPolygon(ellipse, fill);
            switch (kind) {
                case 0:
                    device.DrawPolygon(ellipse, outline, thickness);
                    break;
                case 1:  // the outline drawn through a clip the fill did not have
                    device.PushClipRect(Rect(0, 0, centre.x, kSize));
                    device.DrawPolygon(ellipse, outline, thickness);
                    device.PopClipRect();
                    break;
                case 2:  // filled twice, then outlined
                    device.FillConvexPolygon(ellipse, outline);
                    device.DrawPolygon(ellipse, fill, thickness);
                    break;
                case 3:  // a clip between two fills of the same outline
                    device.PushClipRect(Rect(centre.x - 4.0f, 0, 9, kSize));
                    device.FillConvexPolygon(ellipse, outline);
                    device.PopClipRect();
                    device.DrawPolygon(ellipse, fill, thickness);
                    break;
                default:  // a shape differing in one corner by a hair
                    device.DrawPolygon(nudged, outline, thickness);
                    device.FillConvexPolygon(nudged, outline);
            }
        };
        EXPECT_EQ(PixelsUnlikeTheTriangles(draw), 0);
        if (HasFailure()) return;
    }
}

// A shape filled and outlined in one call, as shape renderers draw it: the software surface
// writes each row once when the outline is opaque, which must leave the pixels that the
// fill and then the outline over it give, and those the triangles give. Opaque and
// translucent fills and outlines over a background with something translucent on it,
// thin outlines, thick ones, ones wider than the shape, and clipped ones.
TEST(RasterCoverage, ShapesFilledAndOutlinedInOneCallMatchTheFillThenTheOutline) {
    std::mt19937 random(9001);
    std::uniform_real_distribution<float> position(-6.0f, kSize + 6.0f);
    std::uniform_real_distribution<float> size(1.0f, 40.0f);
    std::uniform_real_distribution<float> width(0.3f, 24.0f);
    const Color fills[] = {Color(0.9f, 0.2f, 0.2f, 1.0f), Color(0.2f, 0.9f, 0.4f, 0.6f), Color(1, 1, 1, 0)};
    const Color outlines[] = {Color(0.1f, 0.1f, 0.1f, 1.0f), Color(0.3f, 0.3f, 1.0f, 0.5f)};
    for (int round = 0; round < 300; ++round) {
        const Vector2 centre(position(random), position(random));
        const Vector2 radii(size(random), size(random));
        const float thickness = width(random);
        const int segments = ShapePath::CircleSegments(std::max(radii.x, radii.y));
        std::vector<Vector2> outline;
        if (round % 4 == 3) {
            ShapePath::Capsule(centre, centre + radii, radii.x * 0.25f, segments, outline);
        } else if (round % 4 == 2) {
            ShapePath::Rectangle(Rect(centre.x, centre.y, radii.x, radii.y), outline);
        } else {
            ShapePath::Ellipse(centre, radii * 0.5f, segments, outline);
        }
        const Color fill = fills[round % 3];
        const Color edge = outlines[(round / 3) % 2];
        std::optional<Rect> clip;
        if (round % 5 == 4) clip = Rect(6, 10, 37, 29);
        SCOPED_TRACE(testing::Message() << "round " << round << " at " << centre.x << "," << centre.y
                                        << " size " << radii.x << "x" << radii.y << " width " << thickness);
        const auto background = [&](RenderDevice& device) {
            device.Clear(Color(0.1f, 0.4f, 0.2f, 1.0f));
            device.FillRect(Rect(0, 20, kSize, 12), Color(0.8f, 0.7f, 0.1f, 0.5f));
            if (clip) device.PushClipRect(*clip);
        };
        const auto together = [&](RenderDevice& device) {
            background(device);
            device.FillConvexPolygonOutlined(outline, fill, edge, thickness);
            if (clip) device.PopClipRect();
        };
        const auto apart = [&](RenderDevice& device) {
            background(device);
            device.FillConvexPolygon(outline, fill);
            device.DrawPolygon(outline, edge, thickness);
            if (clip) device.PopClipRect();
        };
        EXPECT_EQ(PixelsUnlikeTheTriangles(together), 0);
        SoftwareRenderDevice one(kSize, kSize);
        together(one);
        SoftwareRenderDevice two(kSize, kSize);
        apart(two);
        EXPECT_TRUE(std::ranges::equal(one.GetImage().GetBytes(), two.GetImage().GetBytes()));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace engine

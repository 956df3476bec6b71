// The offscreen back end: rasterises the engine's triangles into an RGBA8 image in
// memory (alpha blending, clipping, bilinear or point sampling), for headless runs,
// screenshots and the art generator. Same input, same pixels, on every run.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace engine {

class SoftwareRenderDevice final : public RenderDevice {
public:
    // A surface of width x height pixels, cleared to transparent black.
    SoftwareRenderDevice(int width, int height);
    ~SoftwareRenderDevice() override;
    SoftwareRenderDevice(const SoftwareRenderDevice&) = delete;
    SoftwareRenderDevice& operator=(const SoftwareRenderDevice&) = delete;

    [[nodiscard]] int GetWidth() const override;
    [[nodiscard]] int GetHeight() const override;
    void Clear(Color color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, BlendMode blend = BlendMode::Alpha) override;

    // The device's own surface (not a render texture drawn into meanwhile).
    [[nodiscard]] const Image& GetImage() const { return m_surface; }
    // Writes the surface as PNG; false after a log line.
    bool SavePng(const std::filesystem::path& file) const;

protected:
    void ApplyClipRect(const std::optional<Rect>& clip) override;
    void ApplyRenderTarget(RenderTexture* target) override;
    // Row by row, by the same edge rule as the triangles (the same pixels, each once);
    // outlines that snapping made concave go the triangle way.
    void FillConvexSolid(std::span<const Vector2> points, Color32 color) override;
    void FillBandSolid(std::span<const Vector2> outer, std::span<const Vector2> inner,
                       Color32 color) override;
    // An opaque band leaves nothing of the fill under it to show: each row is written once,
    // the band's columns in its colour and the hole's in the fill's.
    void FillSolidWithBand(std::span<const Vector2> outer, Color32 fill, std::span<const Vector2> inner,
                           Color32 band) override;

private:
    [[nodiscard]] Image& Target();
    [[nodiscard]] const Image& Target() const;
    // A corner in 1/256 pixel.
    struct SnappedPoint {
        int64_t x = 0;
        int64_t y = 0;
    };
    // Snaps a band's outlines into the span scratch; true when its rows can be filled as
    // spans (else its triangles are drawn).
    bool SnapBand(std::span<const Vector2> outer, std::span<const Vector2> inner);
    void RasterTriangle(const Vertex& a, const Vertex& b, const Vertex& c,
                        const std::array<SnappedPoint, 3>& snapped, const Texture* texture, BlendMode blend);

    Image m_surface;
    std::optional<Rect> m_clip;
    std::vector<SnappedPoint> m_snapped;  // the corners of one call, reused between calls
    struct SpanScratch;
    std::unique_ptr<SpanScratch> m_spans;  // outlines and edges of the row fills, reused
};

}  // namespace engine

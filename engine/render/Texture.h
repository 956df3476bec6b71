// A picture the renderers can sample: pixels in memory plus an identity and a version,
// so that a back end holding a copy (a GPU texture) knows when to upload it again.
// RenderTexture is a texture cameras can draw into (the model camera's target).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    explicit Texture(Image image, FilterMode filter = FilterMode::Bilinear);
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    [[nodiscard]] static std::shared_ptr<Texture> Create(Image image,
                                                         FilterMode filter = FilterMode::Bilinear);

    [[nodiscard]] int GetWidth() const { return m_image.GetWidth(); }
    [[nodiscard]] int GetHeight() const { return m_image.GetHeight(); }
    [[nodiscard]] const Image& GetImage() const { return m_image; }
    // Changing pixels: call MarkChanged() afterwards so back ends refresh their copies.
    [[nodiscard]] Image& GetMutableImage() { return m_image; }
    void MarkChanged() { ++m_version; }

    [[nodiscard]] uint64_t GetId() const { return m_id; }
    [[nodiscard]] uint64_t GetVersion() const { return m_version; }
    [[nodiscard]] virtual bool IsRenderTarget() const { return false; }

    FilterMode filterMode = FilterMode::Bilinear;

private:
    Image m_image;
    uint64_t m_id = 0;
    uint64_t m_version = 0;
};

// Drawn into by a camera whose targetTexture it is, and shown by UI raw images. The
// software renderer draws straight into its pixels; a GPU back end keeps the pixels on
// the GPU, so GetImage() of a render texture is only current under the software renderer.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    [[nodiscard]] static std::shared_ptr<RenderTexture> Create(int width, int height);
    [[nodiscard]] bool IsRenderTarget() const override { return true; }
};

}  // namespace engine

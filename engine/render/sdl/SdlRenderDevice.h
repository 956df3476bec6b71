// The window back end: the engine's triangles through SDL_RenderGeometry (SDL 2.0.18+).
// Textures are uploaded on first use and again when their version changes; render
// textures become SDL target textures. SDL stays inside this target: the header only
// names the renderer handle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    // The renderer stays owned by the caller and must outlive the device. Its logical size,
    // when set, is the surface size the engine draws in.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    [[nodiscard]] int GetWidth() const override;
    [[nodiscard]] int GetHeight() const override;
    void Clear(Color color) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                      std::span<const uint32_t> indices, BlendMode blend = BlendMode::Alpha) override;
    // Every sprite of the world comes this way: its four corners go straight into the run.
    void DrawTextureQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv, Color tint,
                         BlendMode blend = BlendMode::Alpha) override;

    void Flush() override;

    // Call once per frame before drawing: frees GPU copies of textures unused for a while
    // (texture ids are never reused, so a freed texture's entry simply ages out).
    void BeginFrame();
    // Shows the frame in the window.
    void Present();

protected:
    void ApplyClipRect(const std::optional<Rect>& clip) override;
    void ApplyRenderTarget(RenderTexture* target) override;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int width = 0;
        int height = 0;
        uint64_t lastUsedFrame = 0;
    };
    struct Scratch;  // SDL vertex and index buffers reused between calls
    SDL_Texture* Upload(const Texture& texture) {
        // Sprites come in runs of one texture: the one just drawn needs no lookup (it is no
        // render texture, and ids are never shared). Inline, as every sprite comes this way.
        if (m_lastEntry != nullptr && m_lastId == texture.GetId() && m_lastEntry->texture != nullptr &&
            m_lastEntry->version == texture.GetVersion() && m_lastEntry->width == texture.GetWidth() &&
            m_lastEntry->height == texture.GetHeight()) {
            return m_lastEntry->texture;
        }
        return UploadAgain(texture);
    }
    // Upload, for a texture other than the one drawn last or changed since.
    SDL_Texture* UploadAgain(const Texture& texture);
    // The run that draws with this texture and blend mode, the one before handed over
    // when it drew with others.
    Scratch& RunFor(SDL_Texture* texture, BlendMode blend);
    Scratch& StartRun(SDL_Texture* texture, BlendMode blend);
    SDL_Texture* TargetFor(const Texture& texture);
    void SurfaceSize(int& width, int& height) const;

    SDL_Renderer* m_renderer;
    std::unordered_map<uint64_t, Entry> m_textures;  // by texture id
    std::unordered_map<uint64_t, Entry> m_targets;   // render textures, by texture id
    uint64_t m_frame = 0;
    // The entry of the texture drawn last in this frame (entries stay put in the map until
    // they are freed, which happens only between frames).
    const Entry* m_lastEntry = nullptr;
    uint64_t m_lastId = 0;
    std::unique_ptr<Scratch> m_scratch;
};

}  // namespace engine

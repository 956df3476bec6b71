// SDL_Renderer back end. The engine draws y up; SDL draws y down, so positions, clip
// rects and texture rows are flipped here and nowhere else.
#include "engine/render/sdl/SdlRenderDevice.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// GPU copies unused for this many frames are freed.
constexpr uint64_t kEvictAfterFrames = 300;

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// Consecutive triangles of one texture and blend mode, not yet handed to SDL: one
// SDL_RenderGeometry call per run rather than per sprite. Whatever changes what SDL draws
// with or into (clip, target, texture contents, clearing, presenting) hands the run over
// first, so the order of the pixels is the order of the calls.
struct SdlRenderDevice::Scratch {
    // The buffers only grow; the counts say how much of them the run holds. Filled through
    // pointers, since growing a vector by each sprite's few elements costs more than the
    // elements.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    float height = 0.0f;  // of the surface the run draws into, for flipping y
    // Most sprites come untinted: the bytes of the last quad's tint are kept for the next.
    Color tint = Color::White();
    Color32 tintBytes = Color::White().ToColor32();

    [[nodiscard]] bool IsEmpty() const { return indexCount == 0; }
    // Room for `count` more vertices after the run's, counted in.
    SDL_Vertex* Vertices(size_t count) {
        SDL_Vertex* room = Grow(vertices, vertexCount, count);
        vertexCount += count;
        return room;
    }
    // Room for up to `count` more indices after the run's; the caller sets indexCount.
    int* Indices(size_t count) { return Grow(indices, indexCount, count); }
    void Clear() {
        vertexCount = 0;
        indexCount = 0;
    }

private:
    template <typename T>
    static T* Grow(std::vector<T>& buffer, size_t used, size_t count) {
        if (buffer.size() < used + count) buffer.resize(std::max(used + count, buffer.size() * 2));
        return buffer.data() + used;
    }
};

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : m_renderer(renderer), m_scratch(std::make_unique<Scratch>()) {}

SdlRenderDevice::~SdlRenderDevice() {
    Flush();
    for (auto& [id, entry] : m_textures) SDL_DestroyTexture(entry.texture);
    for (auto& [id, entry] : m_targets) SDL_DestroyTexture(entry.texture);
}

void SdlRenderDevice::SurfaceSize(int& width, int& height) const {
    SDL_RenderGetLogicalSize(m_renderer, &width, &height);
    if (width <= 0 || height <= 0) SDL_GetRendererOutputSize(m_renderer, &width, &height);
}

int SdlRenderDevice::GetWidth() const {
    if (const RenderTexture* target = GetRenderTarget()) return target->GetWidth();
    int w = 0, h = 0;
    SurfaceSize(w, h);
    return w;
}

int SdlRenderDevice::GetHeight() const {
    if (const RenderTexture* target = GetRenderTarget()) return target->GetHeight();
    int w = 0, h = 0;
    SurfaceSize(w, h);
    return h;
}

void SdlRenderDevice::BeginFrame() {
    Flush();
    ++m_frame;
    m_lastEntry = nullptr;  // its age must be renewed, and it may be freed below
    for (auto* cache : {&m_textures, &m_targets}) {
        for (auto it = cache->begin(); it != cache->end();) {
            if (m_frame - it->second.lastUsedFrame > kEvictAfterFrames) {
                SDL_DestroyTexture(it->second.texture);
                it = cache->erase(it);
            } else {
                ++it;
            }
        }
    }
}

void SdlRenderDevice::Present() {
    Flush();
    SDL_RenderPresent(m_renderer);
}

void SdlRenderDevice::ApplyClipRect(const std::optional<Rect>& clip) {
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const int height = GetHeight();
    SDL_Rect rect{static_cast<int>(clip->x), height - static_cast<int>(clip->YMax()),
                  static_cast<int>(clip->width), static_cast<int>(clip->height)};
    if (rect.w <= 0 || rect.h <= 0) {
        // SDL treats an empty rect as "no clipping"; clip to a pixel off the target instead.
        rect = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(m_renderer, &rect);
}

void SdlRenderDevice::ApplyRenderTarget(RenderTexture* target) {
    Flush();
    SDL_Texture* texture = target != nullptr ? TargetFor(*target) : nullptr;
    if (SDL_SetRenderTarget(m_renderer, texture) != 0) {
        Log::Error("Render: cannot draw into a render texture ({})", SDL_GetError());
    }
}

SDL_Texture* SdlRenderDevice::TargetFor(const Texture& texture) {
    Entry& entry = m_targets[texture.GetId()];
    entry.lastUsedFrame = m_frame;
    if (entry.texture != nullptr && entry.width == texture.GetWidth() &&
        entry.height == texture.GetHeight()) {
        return entry.texture;
    }
    Flush();
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                      texture.GetWidth(), texture.GetHeight());
    entry.width = texture.GetWidth();
    entry.height = texture.GetHeight();
    if (entry.texture == nullptr) {
        Log::Error("Render: cannot create a {} x {} render texture ({})", entry.width, entry.height,
                   SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry.texture;
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture) {
    // Sprites come in runs of one texture: the one just drawn needs no lookup (it is no
    // render texture, and ids are never shared). Kept short, as every sprite comes this way.
    if (m_lastEntry != nullptr && m_lastId == texture.GetId() && m_lastEntry->texture != nullptr &&
        m_lastEntry->version == texture.GetVersion() && m_lastEntry->width == texture.GetWidth() &&
        m_lastEntry->height == texture.GetHeight()) {
        return m_lastEntry->texture;
    }
    return UploadAgain(texture);
}

SDL_Texture* SdlRenderDevice::UploadAgain(const Texture& texture) {
    if (texture.IsRenderTarget()) return TargetFor(texture);
    Entry& entry = m_textures[texture.GetId()];
    entry.lastUsedFrame = m_frame;
    m_lastEntry = &entry;
    m_lastId = texture.GetId();
    if (entry.texture != nullptr && entry.version == texture.GetVersion() &&
        entry.width == texture.GetWidth() && entry.height == texture.GetHeight()) {
        return entry.texture;
    }
    Flush();  // the run may still show this texture's old contents
    if (entry.texture == nullptr || entry.width != texture.GetWidth() ||
        entry.height != texture.GetHeight()) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture.GetWidth(), texture.GetHeight());
        entry.width = texture.GetWidth();
        entry.height = texture.GetHeight();
        if (entry.texture == nullptr) {
            Log::Error("Render: cannot create a {} x {} texture ({})", entry.width, entry.height,
                       SDL_GetError());
            return nullptr;
        }
    }
    SDL_SetTextureScaleMode(
        entry.texture, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const std::span<const uint8_t> bytes = texture.GetImage().GetBytes();
    SDL_UpdateTexture(entry.texture, nullptr, bytes.data(), texture.GetWidth() * 4);
    entry.version = texture.GetVersion();
    return entry.texture;
}

void SdlRenderDevice::Clear(Color color) {
    Flush();
    const Color32 c = color.ToColor32();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    // SDL_RenderClear ignores the clip rect; filling honours it.
    SDL_RenderFillRect(m_renderer, nullptr);
}

SdlRenderDevice::Scratch& SdlRenderDevice::RunFor(SDL_Texture* texture, BlendMode blend) {
    Scratch& run = *m_scratch;
    if (!run.IsEmpty() && (run.texture != texture || run.blend != blend)) Flush();
    if (run.IsEmpty()) {
        run.texture = texture;
        run.blend = blend;
        // What a run draws into cannot change under it (a new target hands it over first).
        run.height = static_cast<float>(GetHeight());
    }
    return run;
}

void SdlRenderDevice::DrawTextureQuad(const Texture* texture, const std::array<Vector2, 4>& corners, Rect uv,
                                      Color tint, BlendMode blend) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture != nullptr) {
        sdlTexture = Upload(*texture);
        if (sdlTexture == nullptr) return;
    }
    Scratch& run = RunFor(sdlTexture, blend);
    // The vertices and triangles the general path makes of a quad, written in place.
    if (std::memcmp(&tint, &run.tint, sizeof(Color)) != 0) {
        run.tint = tint;
        run.tintBytes = tint.ToColor32();
    }
    const Color32 c = run.tintBytes;
    const SDL_Color color{c.r, c.g, c.b, c.a};
    const float u0 = uv.XMin(), u1 = uv.XMax();
    const float v0 = 1.0f - uv.YMin(), v1 = 1.0f - uv.YMax();
    const int base = static_cast<int>(run.vertexCount);
    SDL_Vertex* out = run.Vertices(4);
    const auto at = [&](int corner) { return SDL_FPoint{corners[corner].x, run.height - corners[corner].y}; };
    out[0] = SDL_Vertex{at(0), color, SDL_FPoint{u0, v0}};
    out[1] = SDL_Vertex{at(1), color, SDL_FPoint{u1, v0}};
    out[2] = SDL_Vertex{at(2), color, SDL_FPoint{u1, v1}};
    out[3] = SDL_Vertex{at(3), color, SDL_FPoint{u0, v1}};
    int* index = run.Indices(6);
    for (const int corner : {0, 1, 2, 0, 2, 3}) *index++ = base + corner;
    run.indexCount += 6;
}

void SdlRenderDevice::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, BlendMode blend) {
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture != nullptr) {
        sdlTexture = Upload(*texture);
        if (sdlTexture == nullptr) return;
    }
    Scratch& run = RunFor(sdlTexture, blend);
    const size_t first = run.vertexCount;
    SDL_Vertex* out = run.Vertices(vertices.size());
    for (const Vertex& v : vertices) {
        *out++ = SDL_Vertex{SDL_FPoint{v.position.x, run.height - v.position.y},
                            SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                            SDL_FPoint{v.uv.x, 1.0f - v.uv.y}};
    }
    const size_t count = vertices.size();
    const int base = static_cast<int>(first);
    int* index = run.Indices(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
        *index++ = base + static_cast<int>(indices[i]);
        *index++ = base + static_cast<int>(indices[i + 1]);
        *index++ = base + static_cast<int>(indices[i + 2]);
    }
    run.indexCount = static_cast<size_t>(index - run.indices.data());
    if (run.indexCount == 0) run.vertexCount = 0;  // nothing valid: no run started
}

void SdlRenderDevice::Flush() {
    Scratch& run = *m_scratch;
    if (!run.IsEmpty()) {
        if (run.texture != nullptr) {
            SDL_SetTextureBlendMode(run.texture, ToSdl(run.blend));
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(run.blend));
        }
        if (SDL_RenderGeometry(m_renderer, run.texture, run.vertices.data(),
                               static_cast<int>(run.vertexCount), run.indices.data(),
                               static_cast<int>(run.indexCount)) != 0) {
            Log::Error("Render: SDL_RenderGeometry failed ({})", SDL_GetError());
        }
    }
    run.Clear();
}

}  // namespace engine

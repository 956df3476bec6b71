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
// first, so the order of the pixels is the order of the calls. The run is a plain list of
// triangles, three vertices each: SDL's drivers turn indexed geometry into such a list
// anyway, after checking every index, so handing them the list saves them both.
struct SdlRenderDevice::Scratch {
    // The buffer only grows; the count says how much of it the run holds. Filled through a
    // pointer, since growing a vector by each sprite's few elements costs more than the
    // elements.
    std::vector<SDL_Vertex> vertices;
    size_t vertexCount = 0;
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    float height = 0.0f;  // of the surface the run draws into, for flipping y
    // Most sprites come untinted: the bytes of the last quad's tint are kept for the next.
    Color tint = Color::White();
    Color32 tintBytes = Color::White().ToColor32();

    [[nodiscard]] bool IsEmpty() const { return vertexCount == 0; }
    // Room for up to `count` more vertices after the run's; the caller counts in what it
    // wrote.
    SDL_Vertex* Room(size_t count) {
        if (vertices.size() < vertexCount + count) {
            vertices.resize(std::max(vertexCount + count, vertices.size() * 2));
        }
        return vertices.data() + vertexCount;
    }
    void Clear() { vertexCount = 0; }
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

inline SdlRenderDevice::Scratch& SdlRenderDevice::RunFor(SDL_Texture* texture, BlendMode blend) {
    Scratch& run = *m_scratch;
    // Most sprites go on with the run of the one before: that look stays inline.
    if (!run.IsEmpty() && run.texture == texture && run.blend == blend) return run;
    return StartRun(texture, blend);
}

SdlRenderDevice::Scratch& SdlRenderDevice::StartRun(SDL_Texture* texture, BlendMode blend) {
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
    // The triangles (0, 1, 2) and (0, 2, 3) the general path makes of a quad, written in
    // place.
    if (std::memcmp(&tint, &run.tint, sizeof(Color)) != 0) {
        run.tint = tint;
        run.tintBytes = tint.ToColor32();
    }
    const Color32 c = run.tintBytes;
    const SDL_Color color{c.r, c.g, c.b, c.a};
    const float u0 = uv.XMin(), u1 = uv.XMax();
    const float v0 = 1.0f - uv.YMin(), v1 = 1.0f - uv.YMax();
    const auto at = [&](int corner) { return SDL_FPoint{corners[corner].x, run.height - corners[corner].y}; };
    const SDL_Vertex first{at(0), color, SDL_FPoint{u0, v0}};
    const SDL_Vertex third{at(2), color, SDL_FPoint{u1, v1}};
    SDL_Vertex* out = run.Room(6);
    out[0] = first;
    out[1] = SDL_Vertex{at(1), color, SDL_FPoint{u1, v0}};
    out[2] = third;
    out[3] = first;
    out[4] = third;
    out[5] = SDL_Vertex{at(3), color, SDL_FPoint{u0, v1}};
    run.vertexCount += 6;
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
    const size_t count = vertices.size();
    SDL_Vertex* out = run.Room(indices.size() - indices.size() % 3);
    SDL_Vertex* const start = out;
    const auto put = [&](uint32_t index) {
        const Vertex& v = vertices[index];
        *out++ = SDL_Vertex{SDL_FPoint{v.position.x, run.height - v.position.y},
                            SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                            SDL_FPoint{v.uv.x, 1.0f - v.uv.y}};
    };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
        put(indices[i]);
        put(indices[i + 1]);
        put(indices[i + 2]);
    }
    run.vertexCount += static_cast<size_t>(out - start);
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
                               static_cast<int>(run.vertexCount), nullptr, 0) != 0) {
            Log::Error("Render: SDL_RenderGeometry failed ({})", SDL_GetError());
        }
    }
    run.Clear();
}

}  // namespace engine

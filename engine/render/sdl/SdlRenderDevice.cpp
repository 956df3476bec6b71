// SDL_Renderer back end. The engine draws y up; SDL draws y down, so positions, clip
// rects and texture rows are flipped here and nowhere else.
#include "engine/render/sdl/SdlRenderDevice.h"

#include <algorithm>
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
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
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
    if (texture.IsRenderTarget()) return TargetFor(texture);
    // Sprites come in runs of one texture: the one just drawn needs no lookup.
    if (m_lastEntry != nullptr && m_lastId == texture.GetId() && m_lastEntry->texture != nullptr &&
        m_lastEntry->version == texture.GetVersion() && m_lastEntry->width == texture.GetWidth() &&
        m_lastEntry->height == texture.GetHeight()) {
        return m_lastEntry->texture;
    }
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

void SdlRenderDevice::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const uint32_t> indices, BlendMode blend) {
    if (vertices.empty() || indices.size() < 3) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture != nullptr) {
        sdlTexture = Upload(*texture);
        if (sdlTexture == nullptr) return;
    }
    Scratch& run = *m_scratch;
    if (!run.indices.empty() && (run.texture != sdlTexture || run.blend != blend)) Flush();
    run.texture = sdlTexture;
    run.blend = blend;
    const size_t first = run.vertices.size();
    const float height = static_cast<float>(GetHeight());
    for (const Vertex& v : vertices) {
        run.vertices.push_back(SDL_Vertex{SDL_FPoint{v.position.x, height - v.position.y},
                                          SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                          SDL_FPoint{v.uv.x, 1.0f - v.uv.y}});
    }
    const size_t count = vertices.size();
    const int base = static_cast<int>(first);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count) continue;
        run.indices.insert(run.indices.end(),
                           {base + static_cast<int>(indices[i]), base + static_cast<int>(indices[i + 1]),
                            base + static_cast<int>(indices[i + 2])});
    }
}

void SdlRenderDevice::Flush() {
    Scratch& run = *m_scratch;
    if (!run.indices.empty()) {
        if (run.texture != nullptr) {
            SDL_SetTextureBlendMode(run.texture, ToSdl(run.blend));
        } else {
            SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(run.blend));
        }
        if (SDL_RenderGeometry(m_renderer, run.texture, run.vertices.data(),
                               static_cast<int>(run.vertices.size()), run.indices.data(),
                               static_cast<int>(run.indices.size())) != 0) {
            Log::Error("Render: SDL_RenderGeometry failed ({})", SDL_GetError());
        }
    }
    run.vertices.clear();
    run.indices.clear();
}

}  // namespace engine

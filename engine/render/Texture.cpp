// Texture identities are process-wide and never reused, so a back end's cache keyed by
// id cannot mistake a new texture for a freed one.
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {
namespace {

uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

Texture::Texture(Image image, FilterMode filter)
    : filterMode(filter), m_image(std::move(image)), m_id(NextTextureId()) {}

std::shared_ptr<Texture> Texture::Create(Image image, FilterMode filter) {
    return std::make_shared<Texture>(std::move(image), filter);
}

RenderTexture::RenderTexture(int width, int height) : Texture(Image(width, height), FilterMode::Bilinear) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
}

}  // namespace engine

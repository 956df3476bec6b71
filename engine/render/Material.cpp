// Colour rules per shader effect, and the cache of grey copies for the grey shader
// (keyed by texture id, refreshed when the source's version changes).
#include "engine/render/Material.h"

#include <algorithm>
#include <unordered_map>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The weights add up to 1, so a grey input keeps its value in either range used here, 0 to 1 or 0
// to 255.
float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

struct GreyCopy {
    uint64_t version = 0;
    std::shared_ptr<Texture> texture;
};

const Texture* GreyCopyOf(const Texture& source) {
    static std::unordered_map<uint64_t, GreyCopy> cache;
    // An unknown id inserts an empty entry, which the null texture test below treats as out of
    // date.
    GreyCopy& copy = cache[source.GetId()];
    if (copy.texture && copy.version == source.GetVersion()) return copy.texture.get();
    Image grey = source.GetImage();
    std::span<uint8_t> bytes = grey.GetMutableBytes();
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        const float l = Luminance(bytes[i], bytes[i + 1], bytes[i + 2]);
        // Adding 0.5 rounds to nearest: (200, 100, 50) gives 124.2, then 124.7, stored as 124.
        // Alpha is left as it was.
        const auto value = static_cast<uint8_t>(std::clamp(l + 0.5f, 0.0f, 255.0f));
        bytes[i] = bytes[i + 1] = bytes[i + 2] = value;
    }
    // Replacing the texture drops the cache's hold on the previous copy, so callers should ask
    // again after the source changes instead of keeping the old pointer.
    copy.texture = Texture::Create(std::move(grey), source.filterMode);
    copy.version = source.GetVersion();
    return copy.texture.get();
}

}  // namespace

// The shader is held by address and must outlive the material. The black start for adding shaders
// is set here alone; SetShader leaves the colour as it is.
Material::Material(const Shader& shader) : m_shader(&shader) {
    if (shader.GetEffect() == ShaderEffect::Add) color = Color::Black();
}

std::shared_ptr<Material> Material::Create(const Shader& shader) {
    return std::make_shared<Material>(shader);
}

Color Material::ResolveOtherColor(Color base) const {
    switch (m_shader->GetEffect()) {
        case ShaderEffect::Multiply:
            return base * color;
        case ShaderEffect::Add:
            return Color(Mathf::Clamp01(base.r + color.r), Mathf::Clamp01(base.g + color.g),
                         Mathf::Clamp01(base.b + color.b), base.a);
        case ShaderEffect::Grey: {
            // The tint is applied before the grey is taken, so the main colour changes brightness
            // but leaves no hue.
            const Color tinted = base * color;
            const float l = Luminance(tinted.r, tinted.g, tinted.b);
            return Color(l, l, l, tinted.a);
        }
    }
    return base;
}

const Texture* Material::ResolveGreyTexture(const Texture* texture) const {
    if (texture->IsRenderTarget()) return texture;
    return GreyCopyOf(*texture);
}

}  // namespace engine

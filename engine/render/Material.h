// A material: a shader and the main colour game code changes (the hero's hit flash sets
// it red, then black). Renderers and UI images ask the material what to draw:
// ResolveColor for vertex colours, ResolveTexture for the picture.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

class Material {
public:
    // The main colour starts white for multiplying shaders and black for adding ones, so
    // a fresh material changes nothing.
    explicit Material(const Shader& shader = Shader::Default());
    [[nodiscard]] static std::shared_ptr<Material> Create(const Shader& shader = Shader::Default());

    [[nodiscard]] const Shader& GetShader() const { return *m_shader; }
    void SetShader(const Shader& shader) { m_shader = &shader; }

    // The colour to draw for something whose own colour is `color`. The plain shader's
    // case is inline: every sprite of every frame asks.
    [[nodiscard]] Color ResolveColor(Color color) const {
        if (m_shader->GetEffect() == ShaderEffect::Multiply) return color * this->color;
        return ResolveOtherColor(color);
    }
    // The picture to sample: the texture itself, or its grey copy under a grey shader
    // (made once per texture version and kept for the process).
    [[nodiscard]] const Texture* ResolveTexture(const Texture* texture) const {
        if (texture == nullptr || m_shader->GetEffect() != ShaderEffect::Grey) return texture;
        return ResolveGreyTexture(texture);
    }

    Color color = Color::White();  // the main colour
    std::string name;

private:
    [[nodiscard]] Color ResolveOtherColor(Color color) const;
    [[nodiscard]] const Texture* ResolveGreyTexture(const Texture* texture) const;

    const Shader* m_shader;
};

}  // namespace engine

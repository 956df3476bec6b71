// The built-in shader table. Shaders live for the whole process, so materials keep
// plain pointers to them.
#include "engine/render/Shader.h"

#include <array>

namespace engine {
namespace {

const std::array<Shader, 6>& Table() {
    static const std::array<Shader, 6> table = {
        Shader("Standard", ShaderEffect::Multiply),    Shader("Sprites/Default", ShaderEffect::Multiply),
        Shader("Unlit/Color", ShaderEffect::Multiply), Shader("UI/Default", ShaderEffect::Multiply),
        Shader("Custom/AddColor", ShaderEffect::Add),  Shader("Custom/UI-Gray", ShaderEffect::Grey),
    };
    return table;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : Table()) {
        if (shader.GetName() == name) return &shader;
    }
    return nullptr;
}

const Shader& Shader::Default() {
    return Table().front();
}

}  // namespace engine

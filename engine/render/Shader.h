// Shaders by name. Drawing is fixed-function, so a shader here is the rule by which a
// material's main colour (and, for the grey one, the texture) changes what is drawn.
// Known names: "Standard", "Sprites/Default", "Unlit/Color", "UI/Default" (main colour
// multiplies), "Custom/AddColor" (main colour is added: black leaves the look alone, red
// makes it glow red, as a hit flash wants) and "Custom/UI-Gray" (drawn in grey).
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class ShaderEffect {
    Multiply,  // colour x main colour
    Add,       // colour + main colour (alpha from the colour)
    Grey,      // luminance of colour x main colour, texture in grey
};

class Shader {
public:
    Shader(std::string name, ShaderEffect effect) : m_name(std::move(name)), m_effect(effect) {}

    // The shader of that name, or null when there is none (callers log what they needed).
    [[nodiscard]] static const Shader* Find(std::string_view name);
    // What renderers use when nothing else is set: "Standard".
    [[nodiscard]] static const Shader& Default();

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] ShaderEffect GetEffect() const { return m_effect; }

private:
    std::string m_name;
    ShaderEffect m_effect;
};

}  // namespace engine

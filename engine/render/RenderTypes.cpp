/*
 * Registers the camera and the world-drawing components as engine types in a single call.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void RegisterRenderTypes() {
    // Renderer is abstract (Draw is pure virtual) but is listed too; ShapeRenderer's
    // ENGINE_COMPONENT line names it as base.
    RegisterTypes<Camera, Renderer, ParticleSystem, ShapeRenderer, SpriteRenderer, TextRenderer>();
}

}  // namespace engine

/*
 * Draws one colour per enabling and shares it, so that all parts of one explosion match.
 */
#include "game/BoomEffect.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/CustomTools.h"

using namespace engine;

void BoomEffect::OnEnable() {
    // The index drawn must stay within 0 to 3, the places in colors.
    const Color color = CustomTools::GetColor(colors[static_cast<size_t>(Random::Range(0, 4))]);
    for (ParticleSystem* particles : GetComponentsInChildren<ParticleSystem>(true))
        particles->startColor = color;
    for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(true)) sprite->color = color;
}

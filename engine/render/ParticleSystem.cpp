// Emission and ageing in the behaviour's Update. Directions come from the engine's random
// source, so a seeded run shows the same particles every time.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderDevice.h"

namespace engine {

// With playOnAwake off, particles and playing state from before the system was hidden carry on.
void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) {
        Clear();
        Play();
    }
}

void ParticleSystem::Play() {
    // A call while already playing keeps the fraction owed, so repeated Play calls do not delay
    // the next particle.
    if (!m_playing) m_emitDebt = 0.0f;
    m_playing = true;
    m_playTime = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

void ParticleSystem::Emit() {
    // A uniform direction on the unit sphere.
    const float z = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vector3 direction(ring * std::cos(angle), ring * std::sin(angle), z);
    Particle particle;
    particle.position = GetTransform()->GetPosition();
    particle.velocity = direction * startSpeed;
    particle.color = startColor;
    // The lower bound keeps the age / lifetime division in Draw away from zero.
    particle.lifetime = std::max(startLifetime, 1e-3f);
    particle.size = startSize;
    m_particles.push_back(particle);
}

// Ageing and removal come first, so they go on after Stop, and dead particles free their places
// before new ones are emitted. New particles start at age 0 and first move in the next Update.
void ParticleSystem::Update() {
    const float dt = Time::DeltaTime();
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!m_playing) return;
    m_playTime += dt;
    if (!loop && m_playTime >= duration) {
        m_playing = false;
        return;
    }
    // At 10 per second and a 0.25 s step the debt grows by 2.5: two particles are due now and 0.5
    // carries over.
    m_emitDebt += std::max(emissionRate, 0.0f) * dt;
    while (m_emitDebt >= 1.0f) {
        // The debt is paid even when the system is full, so no burst follows once places free up.
        m_emitDebt -= 1.0f;
        if (static_cast<int>(m_particles.size()) < maxParticles) Emit();
    }
}

void ParticleSystem::Draw(const RenderContext& context) {
    const Material& material = *GetSharedMaterial();
    for (const Particle& particle : m_particles) {
        const Vector3 screen = context.projection.WorldToScreenPoint(particle.position);
        if (!context.projection.IsDepthVisible(screen.z)) continue;
        const float radius = particle.size * 0.5f * context.projection.PixelsPerUnitAt(screen.z);
        Color color = particle.color;
        // Opacity falls linearly: at a quarter of its life a particle keeps 75% of its alpha.
        color.a *= 1.0f - Mathf::Clamp01(particle.age / particle.lifetime);
        context.device.FillCircle(Vector2(screen.x, screen.y), radius, material.ResolveColor(color));
    }
}

}  // namespace engine

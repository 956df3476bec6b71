// A simple particle emitter: particles leave the object's position at a rate, in random
// directions at startSpeed, live startLifetime seconds and fade out; drawn as round
// billboards of startSize. Play starts emitting, Stop ends it (live particles run out, or
// vanish with clear), hiding the object pauses everything. Scaled time.
#pragma once

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem final : public Renderer {
public:
    // Starts emitting (again); a system that ran its duration starts over.
    void Play();
    // Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    // Removes every live particle.
    void Clear();
    [[nodiscard]] bool IsPlaying() const { return m_playing; }
    // Playing, or particles still alive.
    [[nodiscard]] bool IsAlive() const { return m_playing || !m_particles.empty(); }
    [[nodiscard]] int GetParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Draw(const RenderContext& context) override;

    Color startColor = Color::White();  // each particle's colour at its birth
    float emissionRate = 10.0f;         // particles per second
    float startLifetime = 1.0f;         // seconds
    float startSpeed = 1.0f;            // world units per second
    float startSize = 0.2f;             // world units across
    int maxParticles = 100;             // emission waits while this many live
    bool loop = true;                   // emit for ever, or for `duration` seconds per Play
    float duration = 5.0f;              // seconds
    bool playOnAwake = true;            // Play each time the system is shown

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.2f;
    };
    void Emit();

    std::vector<Particle> m_particles;
    bool m_playing = false;
    float m_playTime = 0.0f;
    float m_emitDebt = 0.0f;  // particles owed since the last emission, fractional
};

ENGINE_COMPONENT(ParticleSystem, Renderer, startColor, emissionRate, startLifetime, startSpeed, startSize,
                 maxParticles, loop, duration, playOnAwake);

}  // namespace engine

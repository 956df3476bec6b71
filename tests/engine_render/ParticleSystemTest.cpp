// Particle emitters on the stepped clock: emission at the rate, lives of startLifetime,
// Stop letting live particles run out, hiding pausing, and the start colour drawn.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "tests/engine_render/RenderFixture.h"

namespace engine::testing {
namespace {

class Particles : public RenderTest {
protected:
    ParticleSystem* MakeEmitter() {
        ParticleSystem* particles = MakeRenderer<ParticleSystem>("sparks", Vector3(0, 0, -2.8647f));
        particles->emissionRate = 30;
        particles->startLifetime = 0.5f;
        particles->startSpeed = 0;
        particles->startSize = 1;
        return particles;
    }
};

TEST_F(Particles, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
    ParticleSystem* particles = MakeEmitter();
    EXPECT_TRUE(particles->IsPlaying());  // playOnAwake
    Engine::Get().Tick(10);               // 1/6 s at 30 per second
    EXPECT_NEAR(particles->GetParticleCount(), 5, 1);
    Engine::Get().Tick(50);
    // Only the last half second's particles are alive.
    EXPECT_NEAR(particles->GetParticleCount(), 15, 1);
}

TEST_F(Particles, StopLetsLiveParticlesRunOutOrClearsThem) {
    ParticleSystem* particles = MakeEmitter();
    Engine::Get().Tick(30);
    particles->Stop();
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_TRUE(particles->IsAlive());
    const int before = particles->GetParticleCount();
    Engine::Get().Tick(10);
    EXPECT_LT(particles->GetParticleCount(), before);
    Engine::Get().Tick(30);
    EXPECT_EQ(particles->GetParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());

    particles->Play();
    Engine::Get().Tick(10);
    EXPECT_GT(particles->GetParticleCount(), 0);
    particles->Stop(true);
    EXPECT_EQ(particles->GetParticleCount(), 0);
}

TEST_F(Particles, LimitedDurationEndsEmissionWithoutLoop) {
    ParticleSystem* particles = MakeEmitter();
    particles->loop = false;
    particles->duration = 0.25f;
    particles->Play();
    Engine::Get().Tick(30);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_LE(particles->GetParticleCount(), 8);
}

TEST_F(Particles, HiddenSystemsPauseAndRestartWhenShownAgain) {
    ParticleSystem* particles = MakeEmitter();
    particles->maxParticles = 3;
    Engine::Get().Tick(30);
    EXPECT_EQ(particles->GetParticleCount(), 3);  // capped
    particles->GetGameObject()->SetActive(false);
    Engine::Get().Tick(60);
    EXPECT_EQ(particles->GetParticleCount(), 3);  // nothing aged while hidden
    particles->GetGameObject()->SetActive(true);  // playOnAwake: starts over
    EXPECT_EQ(particles->GetParticleCount(), 0);
    EXPECT_TRUE(particles->IsPlaying());
}

TEST_F(Particles, ParticlesShowTheStartColourFadingWithAge) {
    MakeMainCamera();
    ParticleSystem* particles = MakeEmitter();
    particles->startColor = Color(1, 0, 1, 1);
    Engine::Get().Tick(2);  // half a particle per frame: the first is born in frame 2
    ASSERT_EQ(particles->GetParticleCount(), 1);
    SoftwareRenderDevice device(108, 192);
    RenderPipeline::RenderFrame(device);
    EXPECT_EQ(device.GetImage().GetPixel(54, 96), (Color32{255, 0, 255, 255}));
    particles->Stop();
    Engine::Get().Tick(15);  // a quarter second later: half way through its life
    ASSERT_EQ(particles->GetParticleCount(), 1);
    RenderPipeline::RenderFrame(device);
    const Color32 faded = device.GetImage().GetPixel(54, 96);
    EXPECT_NEAR(faded.r, 255 * 0.5 + 51 * 0.5, 3);  // half over the background's red 51
}

}  // namespace
}  // namespace engine::testing

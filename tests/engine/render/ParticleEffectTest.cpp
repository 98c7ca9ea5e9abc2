/*
 * Moves particle effects through time by hand and checks how many particles live, where they go
 * and which random source they draw from. The tests start from one quiet set of settings and
 * change just what they examine, so that counts can be worked out on paper. Time passes through
 * advance() on the effect itself, or through the world's step() in the last test.
 */
#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace sc {
namespace {

// Nothing comes out with these settings until a test adds a burst or a rate. The ten-second
// lifetime outlasts the time that passes in the tests, so unless one shortens it, the living
// particles are all those emitted.
ParticleSettings oneShot() {
  ParticleSettings s;
  s.playOnAwake = false;
  s.looping = false;
  s.duration = 1.0f;
  s.emissionRate = 0.0f;
  s.startLifetime = 10.0f;
  return s;
}

ParticleEffect& makeEffect(World& world, ParticleSettings settings) {
  return world.createObject("Splash").addComponent<ParticleEffect>(settings);
}

TEST(ParticleEffect, BurstComesOutAtPlayAndDiesAtTheEndOfItsLifetime) {
  World world;
  ParticleSettings s = oneShot();
  s.burstCount = 10;
  s.startLifetime = 0.5f;
  ParticleEffect& effect = makeEffect(world, s);
  EXPECT_FALSE(effect.isPlaying());
  effect.play();
  EXPECT_EQ(effect.particleCount(), 10);
  // The effect's time runs 0.3, 0.6, 1.1: the burst is alive at the first, past its 0.5 lifetime
  // at the second, and the third passes the end of the one-second cycle.
  effect.advance(0.3f);
  EXPECT_EQ(effect.particleCount(), 10);
  effect.advance(0.3f);
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_TRUE(effect.isPlaying()) << "the cycle is not over yet";
  effect.advance(0.5f);
  EXPECT_FALSE(effect.isEmitting());
  EXPECT_FALSE(effect.isPlaying());
}

TEST(ParticleEffect, EmissionCountsFollowRateBurstsAndLooping) {
  struct Case {
    bool looping;
    float rate;
    int burst;
    std::vector<float> steps;
    int expected;
  };
  // Looping for 3.5 seconds starts cycles at 0, 1, 2 and 3, so a burst of 3 gives 12, even though
  // one step of 2.5 spans several starts. At rate 4 a step of 0.1 is worth 0.4 of a particle; four
  // steps make 1.6, so one is out.
  const std::vector<Case> cases{
      {false, 20.0f, 0, {0.5f}, 10},
      {false, 20.0f, 0, {0.5f, 1.0f, 1.0f}, 20},  // the one cycle ends after a second
      {true, 0.0f, 3, {}, 3},
      {true, 0.0f, 3, {1.0f}, 6},                  // a new cycle brings a new burst
      {true, 0.0f, 3, {1.0f, 2.5f}, 12},
      {true, 4.0f, 0, {0.1f, 0.1f, 0.1f, 0.1f}, 1},  // fractions add up across frames
  };
  for (const Case& c : cases) {
    World world;
    ParticleSettings s = oneShot();
    s.looping = c.looping;
    s.emissionRate = c.rate;
    s.burstCount = c.burst;
    ParticleEffect& effect = makeEffect(world, s);
    effect.play();
    for (float step : c.steps) effect.advance(step);
    EXPECT_EQ(effect.particleCount(), c.expected) << "looping " << c.looping << " rate " << c.rate;
  }
}

TEST(ParticleEffect, SameWorldSeedGivesTheSameParticles) {
  auto run = [](uint64_t seed) {
    World world;
    // Must come before play(): the effect gets no seed of its own here and draws from this source.
    world.random().seed(seed);
    ParticleSettings s = oneShot();
    s.burstCount = 5;
    s.spreadAngle = 180.0f;
    s.startSpeed = {1.0f, 4.0f};
    s.startSize = {0.5f, 2.0f};
    ParticleEffect& effect = makeEffect(world, s);
    effect.play();
    effect.advance(0.5f);
    std::vector<float> values;
    for (const Particle& p : effect.particles()) values.insert(values.end(), {p.position.x, p.position.y, p.size});
    return values;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

TEST(ParticleEffect, AnEffectWithItsOwnSeedLeavesTheWorldsRandomSourceAlone) {
  World world;
  world.random().seed(7);
  // First draw of a second source with the same seed. A single draw taken by the effect would
  // shift the world's sequence and fail the last check.
  const uint64_t untouched = RandomSource(7).nextBits();
  ParticleSettings s = oneShot();
  s.seed = 99;
  s.burstCount = 5;
  s.spreadAngle = 180.0f;
  ParticleEffect& effect = makeEffect(world, s);
  effect.play();
  effect.advance(0.1f);
  EXPECT_EQ(effect.particles().size(), 5u);
  EXPECT_EQ(world.random().nextBits(), untouched) << "the world draws what it would have drawn without the effect";
}

TEST(ParticleEffect, ParticlesLeaveAlongTheObjectsForwardAndFallWithGravity) {
  World world;
  GameObject& object = world.createObject("Spout");
  object.transform().setPosition({1.0f, 2.0f, 3.0f});
  object.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // forward is +x
  ParticleSettings s = oneShot();
  s.burstCount = 1;
  s.spreadAngle = 0.0f;
  s.startSpeed = 2.0f;
  s.gravityScale = 1.0f;
  ParticleEffect& effect = object.addComponent<ParticleEffect>(s);
  effect.play();
  // Must stay one step: speed first gains gravity * 0.5, then moves the particle for 0.5 seconds,
  // hence the factor 0.25 below where the exact fall would be 0.125. Along x it goes 1 + 2 * 0.5 =
  // 2.
  effect.advance(0.5f);
  const Particle& p = effect.particles().at(0);
  EXPECT_NEAR(p.position.x, 2.0f, 1e-5f);
  EXPECT_NEAR(p.position.z, 3.0f, 1e-5f);
  EXPECT_NEAR(p.position.y, 2.0f + ParticleEffect::kGravity * 0.25f, 1e-5f);
}

TEST(ParticleEffect, PlaysOnAwakeStopKeepsParticlesDisableClearsAndCapHolds) {
  World world;
  ParticleSettings s = oneShot();
  s.playOnAwake = true;
  s.looping = true;
  s.burstCount = 50;
  s.maxParticles = 20;
  ParticleEffect& effect = makeEffect(world, s);
  EXPECT_TRUE(effect.isPlaying());
  // The burst asks for 50 and maxParticles cuts it to 20.
  EXPECT_EQ(effect.particleCount(), 20);

  effect.stop();
  world.step(0.1f);
  EXPECT_EQ(effect.particleCount(), 20);
  EXPECT_TRUE(effect.isPlaying()) << "playing until its particles are gone";
  EXPECT_FALSE(effect.isEmitting());

  effect.gameObject().setActive(false);
  EXPECT_EQ(effect.particleCount(), 0);
  EXPECT_FALSE(effect.isPlaying());
  effect.gameObject().setActive(true);
  EXPECT_EQ(effect.particleCount(), 20) << "enabling plays again on awake";
}

}  // namespace
}  // namespace sc

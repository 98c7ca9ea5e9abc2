/*
 * Simulates particles on the CPU, with advance() as the per-frame step. It ages, moves and removes
 * existing particles first, then runCycles() splits the remaining work at cycle ends and passes
 * each slice through emitOver() to emit(). Emitting and playing are separate states: emission can
 * end while playing lasts until the particle list is empty.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// A floor above zero means each full cycle uses up some time, so a looping effect with zero
// duration still moves through the frame.
constexpr float kShortestDuration = 1e-3f;
constexpr float kShortestLifetime = 1e-3f;
// A frame can only run so many cycles of a very short looping effect; the rest is dropped.
constexpr int kMostCyclesPerAdvance = 1000;

}  // namespace

ParticleEffect::ParticleEffect(ParticleSettings settings) : settings_(settings) {}

void ParticleEffect::OnCreate() {
  if (settings_.seed != 0) {
    random_.seed(settings_.seed);
    return;
  }
  // Drawn in its own statement because two calls inside one expression have no fixed order, and
  // swapping them would change the seed.
  const uint64_t high = world().random().nextBits();
  random_.seed((high << 32) | world().random().nextBits());
}

void ParticleEffect::OnEnable() {
  if (settings_.playOnAwake) play();
}

void ParticleEffect::OnDisable() {
  stop();
  clear();
}

void ParticleEffect::play() {
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0.0f;
  emissionDebt_ = 0.0f;
  emit(settings_.burstCount);
}

void ParticleEffect::stop() {
  emitting_ = false;
  if (particles_.empty()) playing_ = false;
}

void ParticleEffect::clear() {
  particles_.clear();
  if (!emitting_) playing_ = false;
}

void ParticleEffect::advance(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(seconds > 0.0f)) return;
  const float fall = kGravity * settings_.gravityScale * seconds;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity.y += fall;
    p.position += p.velocity * seconds;
  }
  // Removing the dead before emitting frees their room under maxParticles. New particles also
  // start at age 0, unmoved until the next advance.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) runCycles(seconds);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::runCycles(float seconds) {
  const float duration = std::max(settings_.duration, kShortestDuration);
  for (int cycle = 0; cycle < kMostCyclesPerAdvance; ++cycle) {
    const float toCycleEnd = duration - cycleTime_;
    // With duration 5, cycleTime_ 4.9 and a 0.3 step, 0.1 finishes the old cycle, the burst fires,
    // and 0.2 goes to the new one.
    if (seconds < toCycleEnd) {
      emitOver(seconds);
      cycleTime_ += seconds;
      return;
    }
    emitOver(toCycleEnd);
    seconds -= toCycleEnd;
    if (!settings_.looping) {
      cycleTime_ = duration;
      emitting_ = false;
      return;
    }
    cycleTime_ = 0.0f;
    emit(settings_.burstCount);
  }
}

void ParticleEffect::emitOver(float seconds) {
  // The fraction carries over: at rate 10, a 0.25 step owes 2.5, emits 2 and keeps 0.5, so the
  // next emits 3.
  emissionDebt_ += std::max(0.0f, settings_.emissionRate) * seconds;
  const float whole = std::floor(emissionDebt_);
  emissionDebt_ -= whole;
  emit(static_cast<int>(whole));
}

void ParticleEffect::emit(int count) {
  // maxParticles can be lowered below the live count through settings(), hence the zero floor.
  // Particles that don't fit are dropped, not owed.
  const int room = std::max(0, settings_.maxParticles - particleCount());
  count = std::min(count, room);
  if (count <= 0) return;
  const Vec3 origin = transform().position();
  const Quat rotation = transform().rotation();
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = rotation * randomDirection() * random_.range(settings_.startSpeed.min, settings_.startSpeed.max);
    p.color = settings_.startColor;
    p.size = random_.range(settings_.startSize.min, settings_.startSize.max);
    p.lifetime = std::max(kShortestLifetime, random_.range(settings_.startLifetime.min, settings_.startLifetime.max));
    particles_.push_back(p);
  }
}

// Uniform over the cap of the unit sphere within the spread angle of +z.
Vec3 ParticleEffect::randomDirection() {
  const float spread = clamp(settings_.spreadAngle, 0.0f, 180.0f) * kDegToRad;
  // Equal steps in the cosine cover equal areas of the sphere, whereas a uniform angle would crowd
  // the axis. At 180 degrees this spans 1 to -1.
  const float cosTheta = 1.0f - random_.value() * (1.0f - std::cos(spread));
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = 2.0f * kPi * random_.value();
  return {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
}

void ParticleEffect::onLiveChanged(bool live) { RenderSystem::follow(world(), *this, live); }

}  // namespace sc

#pragma once
// A simple particle effect simulated on the CPU: particles leave the object's position in
// world space with a random direction within a cone around its forward axis, fly straight
// (pulled by gravity if asked), and die at the end of their lifetime. The renderer draws the
// particles as camera-facing quads.
//
// A cycle lasts `duration` seconds: the burst comes out at its start, then `emissionRate`
// particles a second. A looping effect starts a new cycle when one ends; a one-shot effect stops
// emitting and stops playing once its last particle is gone. The render system advances every
// live effect once a frame, after routines and before OnLateUpdate.
//
// Random choices come from the effect's own generator, seeded from the world's random source
// when the effect is created, so runs with the same seed repeat exactly. An effect given a seed
// of its own leaves the world's source alone: adding it changes nothing else that is drawn.

#include "engine/core/Component.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Types.h"

#include <vector>

namespace sc {

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}
  FloatRange(float low, float high) : min(low), max(high) {}
};

struct ParticleSettings {
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.0f;
  float emissionRate = 10.0f;  // particles a second
  int burstCount = 0;          // particles at the start of each cycle
  int maxParticles = 1000;
  Color startColor = Color::white();
  FloatRange startSize{1.0f};
  FloatRange startSpeed{5.0f};
  FloatRange startLifetime{5.0f};
  // Half-angle in degrees of the cone of directions; 180 sends particles every way.
  float spreadAngle = 25.0f;
  float gravityScale = 0.0f;
  // 0: drawn from the world's random source when the effect is created.
  uint64_t seed = 0;
};

struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  Color color;
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleEffect final : public Component {
 public:
  static constexpr float kGravity = -9.81f;

  explicit ParticleEffect(ParticleSettings settings = {});

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }

  // Starts a new cycle (with its burst); playing again restarts the cycle, keeping live particles.
  void play();
  // Stops emitting; the particles already out live on.
  void stop();
  void clear();
  // From play() until the effect has stopped emitting and its last particle is gone.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  float cycleTime() const { return cycleTime_; }

  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Moves the effect on by `seconds`: ages and moves particles, removes the dead, emits the new.
  void advance(float seconds);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void onLiveChanged(bool live) override;

 private:
  void emit(int count);
  void emitOver(float seconds);
  void runCycles(float seconds);
  Vec3 randomDirection();

  ParticleSettings settings_;
  RandomSource random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float emissionDebt_ = 0.0f;
};

}  // namespace sc

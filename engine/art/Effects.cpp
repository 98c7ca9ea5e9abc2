/*
 * Fills in the looks of the rope and of three one-shot particle bursts. The functions return plain
 * settings or set up a given line; creating and playing the effects is left to the caller.
 */
#include "engine/art/Effects.h"

#include "engine/art/Palette.h"
#include "engine/render/LineRenderer.h"

namespace sc::art {

void applyRopeLook(LineRenderer& line, const RopeLook& look, std::shared_ptr<Material> material) {
  line.setWidths(look.width, look.endWidth);
  line.setColors(look.color, look.endColor);
  line.setMaterial(std::move(material));
}

ParticleSettings confettiSettings(Color color) {
  ParticleSettings s;
  s.playOnAwake = false;
  s.looping = false;
  s.duration = 1.0f;
  // No steady stream: the scraps come from the burst alone. The limit of 64 has room for two
  // overlapping bursts, 48 scraps, but not for a third.
  s.emissionRate = 0.0f;
  s.burstCount = 24;
  s.maxParticles = 64;
  s.startColor = color;
  s.startSize = {0.08f, 0.16f};
  s.startSpeed = {4.0f, 8.0f};
  s.startLifetime = {1.6f, 2.6f};
  s.spreadAngle = 35.0f;
  s.gravityScale = 0.6f;
  return s;
}

ParticleSettings sparkleSettings(Color color, uint64_t seed) {
  // Starts from the confetti, so a change to its burst count, size or limit changes the sparkles
  // too.
  ParticleSettings s = confettiSettings(color);
  s.seed = seed;
  s.spreadAngle = 180.0f;
  s.startSpeed = {1.0f, 2.5f};
  s.startLifetime = {0.5f, 0.9f};
  s.gravityScale = 0.0f;
  return s;
}

ParticleSettings loveBurstSettings() {
  ParticleSettings s;
  // Starts by itself, unlike the confetti. About 12 + 1.6 * 6, or 22 hearts, appear, well under
  // the limit of 40.
  s.playOnAwake = true;
  s.looping = false;
  s.duration = 1.6f;
  s.emissionRate = 6.0f;
  s.burstCount = 12;
  s.maxParticles = 40;
  s.startColor = hexColor(0xFF5C8A);
  s.startSize = {0.35f, 0.6f};
  s.startSpeed = {0.8f, 1.8f};
  s.startLifetime = {1.0f, 1.6f};
  s.spreadAngle = 180.0f;
  // Negative: the hearts float up.
  s.gravityScale = -0.12f;
  return s;
}

std::vector<Color> confettiColors() {
  return {hexColor(0xFF4D6D), hexColor(0xFFC93C), hexColor(0x3DDC97), hexColor(0x4CC9F0), hexColor(0xB084F5)};
}

}  // namespace sc::art

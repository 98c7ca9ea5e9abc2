#include "engine/math/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

uint64_t splitMix64(uint64_t& state) {
  state += 0x9E37'79B9'7F4A'7C15ull;
  uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
  return z ^ (z >> 31);
}

uint32_t rotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

constexpr uint32_t kFloatSteps = (1u << 24) - 1;  // a float holds 24 bits exactly
constexpr float kTinySquared = 1e-12f;

}  // namespace

RandomSource::RandomSource() { seed(0); }

RandomSource::RandomSource(uint64_t seedValue) { seed(seedValue); }

void RandomSource::seed(uint64_t seedValue) {
  uint64_t mixer = seedValue;
  const uint64_t low = splitMix64(mixer);
  const uint64_t high = splitMix64(mixer);
  state_.words = {static_cast<uint32_t>(low), static_cast<uint32_t>(low >> 32),
                  static_cast<uint32_t>(high), static_cast<uint32_t>(high >> 32)};
}

void RandomSource::setState(const State& state) {
  if (state == State{}) {
    seed(0);
    return;
  }
  state_ = state;
}

uint32_t RandomSource::nextBits() {
  auto& s = state_.words;
  const uint32_t result = rotateLeft(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotateLeft(s[3], 11);
  return result;
}

int RandomSource::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-and-shift maps 32 random bits onto the span; rejecting the few low products that
  // would be over-represented removes the bias.
  uint64_t product = static_cast<uint64_t>(nextBits()) * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = (0u - span) % span;
    while (static_cast<uint32_t>(product) < threshold) {
      product = static_cast<uint64_t>(nextBits()) * span;
    }
  }
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(product >> 32));
}

float RandomSource::range(float minInclusive, float maxInclusive) {
  const float t = value();
  // This form gives both ends exactly at t = 0 and t = 1; the clamp catches the last-bit
  // rounding in between.
  const float result = minInclusive * (1.0f - t) + maxInclusive * t;
  return std::clamp(result, std::min(minInclusive, maxInclusive),
                    std::max(minInclusive, maxInclusive));
}

float RandomSource::value() {
  const uint32_t steps = nextBits() >> 8;
  return static_cast<float>(static_cast<double>(steps) / kFloatSteps);
}

float RandomSource::signedUnit() {
  return static_cast<float>(nextBits() >> 8) * (2.0f / (1u << 24)) - 1.0f;
}

// The samplers below draw from the enclosing square, cube or 4D box and reject points outside
// the ball: uniform by construction, and nothing but arithmetic. Braced initialisation fixes
// the order of the draws, which plain argument lists leave to the compiler.

Vec3 RandomSource::insideUnitSphere() {
  while (true) {
    const Vec3 p{signedUnit(), signedUnit(), signedUnit()};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec3 RandomSource::onUnitSphere() {
  while (true) {
    const Vec3 p = insideUnitSphere();
    const float lengthSquared = glm::dot(p, p);
    if (lengthSquared > kTinySquared) return p / std::sqrt(lengthSquared);
  }
}

Vec2 RandomSource::insideUnitCircle() {
  while (true) {
    const Vec2 p{signedUnit(), signedUnit()};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Quat RandomSource::rotation() {
  // Directions in 4D are uniform, and unit quaternions are exactly those directions.
  while (true) {
    const Quat q{signedUnit(), signedUnit(), signedUnit(), signedUnit()};
    const float lengthSquared = glm::dot(q, q);
    if (lengthSquared <= 1.0f && lengthSquared > kTinySquared) {
      return q * (1.0f / std::sqrt(lengthSquared));
    }
  }
}

}  // namespace sc

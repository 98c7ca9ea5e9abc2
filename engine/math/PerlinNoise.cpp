#include "engine/math/PerlinNoise.h"

#include "engine/math/MathUtil.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace sc {

namespace {

// Must stay a power of two, since split wraps cells with a bit mask, and at most 256 to fit the
// uint8_t entries.
constexpr int kPeriod = 256;

// The lattice hash: a shuffle of 0..255 fixed at compile time, stored twice so that two lookups
// can be chained without wrapping.
constexpr std::array<uint8_t, 2 * kPeriod> makePermutation() {
  std::array<uint8_t, 2 * kPeriod> table{};
  for (int i = 0; i < kPeriod; ++i) table[i] = static_cast<uint8_t>(i);
  uint64_t state = 0x5348'4F41'4C4E'4F49ull;
  // Swaps each entry with one at or below it, so every value still occurs once. Changing the seed
  // or the mixing changes all noise output. The unsigned arithmetic wraps by definition, which
  // keeps it valid in a constant expression.
  for (int i = kPeriod - 1; i > 0; --i) {
    state += 0x9E37'79B9'7F4A'7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
    z ^= z >> 31;
    const int j = static_cast<int>(z % static_cast<uint64_t>(i + 1));
    const uint8_t swapped = table[i];
    table[i] = table[j];
    table[j] = swapped;
  }
  for (int i = 0; i < kPeriod; ++i) table[kPeriod + i] = table[i];
  return table;
}

constexpr std::array<uint8_t, 2 * kPeriod> kPermutation = makePermutation();

// Unchecked: a must lie in [0, 511]. The largest index used is 255 + 255 + 1 = 511.
int hash(int a) { return kPermutation[a]; }

// Runs from 0 to 1 with zero slope and curvature at both ends, so neighbouring cells join
// smoothly; fade(0.25) is about 0.104.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

struct LatticeCoordinate {
  int cell;        // wrapped to [0, 256)
  float fraction;  // position inside the cell, [0, 1]
};

LatticeCoordinate split(float v) {
  const float below = std::floor(v);
  // The mask wraps negatives correctly where % would not: -0.25 gives cell -1, masked to 255, and
  // fraction 0.75.
  return {floorToInt(below) & (kPeriod - 1), v - below};
}

float gradient1(int h, float x) {
  // Bits 1 and 2 choose a slope from 0.25 to 1 and bit 0 its sign: h = 5 gives -0.75 * x.
  const float slope = static_cast<float>(1 + ((h >> 1) & 3)) * 0.25f;
  return (h & 1) ? -slope * x : slope * x;
}

float gradient2(int h, float x, float y) {
  // Scales the diagonals to unit length like the axis directions, which the output range of the 2D
  // noise depends on.
  constexpr float d = 0.70710678f;
  switch (h & 7) {
    case 0: return x;
    case 1: return -x;
    case 2: return y;
    case 3: return -y;
    case 4: return d * (x + y);
    case 5: return d * (-x + y);
    case 6: return d * (x - y);
    default: return d * (-x - y);
  }
}

float gradient3(int h, float x, float y, float z) {
  // Each case is the dot product with a direction towards one of a cube's twelve edges.
  switch (h % 12) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x + z;
    case 5: return -x + z;
    case 6: return x - z;
    case 7: return -x - z;
    case 8: return y + z;
    case 9: return -y + z;
    case 10: return y - z;
    default: return -y - z;
  }
}

}  // namespace

float perlin(float x) {
  const auto [cell, f] = split(x);
  // Slopes of at most 1 on each side peak at 0.5 mid-cell, so the raw value is in [-0.5, 0.5].
  const float raw =
      lerpUnclamped(gradient1(hash(cell), f), gradient1(hash(cell + 1), f - 1.0f), fade(f));
  return clamp01(0.5f + raw);
}

float perlin(float x, float y) {
  const auto [cx, fx] = split(x);
  const auto [cy, fy] = split(y);
  // Hashing x first and adding cy before the second lookup makes each corner depend on both
  // coordinates. Cell 255 plus 1 reads the table's second copy, which equals cell 0, so the
  // pattern tiles without a seam.
  const int row0 = hash(cx);
  const int row1 = hash(cx + 1);
  const float u = fade(fx);
  const float bottom = lerpUnclamped(gradient2(hash(row0 + cy), fx, fy),
                                     gradient2(hash(row1 + cy), fx - 1.0f, fy), u);
  const float top = lerpUnclamped(gradient2(hash(row0 + cy + 1), fx, fy - 1.0f),
                                  gradient2(hash(row1 + cy + 1), fx - 1.0f, fy - 1.0f), u);
  // Unit gradients keep the raw value within +-sqrt(1/2); scale that to [0, 1].
  const float raw = lerpUnclamped(bottom, top, fade(fy));
  // The peak of 0.7071 * 0.7071 is 0.5, so the sum spans [0, 1]; the clamp absorbs rounding.
  return clamp01(0.5f + raw * 0.70710678f);
}

float perlin(float x, float y, float z) {
  // Plain variables rather than structured bindings: the lambdas below capture them.
  const LatticeCoordinate px = split(x), py = split(y), pz = split(z);
  const int cx = px.cell, cy = py.cell, cz = pz.cell;
  const float fx = px.fraction, fy = py.fraction, fz = pz.fraction;
  const float u = fade(fx);
  const float v = fade(fy);
  const float w = fade(fz);

  const auto corner = [&](int dx, int dy, int dz) {
    const int h = hash(hash(hash(cx + dx) + cy + dy) + cz + dz);
    return gradient3(h, fx - static_cast<float>(dx), fy - static_cast<float>(dy),
                     fz - static_cast<float>(dz));
  };
  const auto edgeX = [&](int dy, int dz) {
    return lerpUnclamped(corner(0, dy, dz), corner(1, dy, dz), u);
  };
  const float nearFace = lerpUnclamped(edgeX(0, 0), edgeX(1, 0), v);
  const float farFace = lerpUnclamped(edgeX(0, 1), edgeX(1, 1), v);
  // Edge gradients reach just past +-1 in rare spots; the clamp keeps the promise of [0, 1].
  const float raw = lerpUnclamped(nearFace, farFace, w);
  return clamp01(0.5f + 0.5f * raw);
}

}  // namespace sc

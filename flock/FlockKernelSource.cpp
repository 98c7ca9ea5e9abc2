/*
 * Holds the GLSL text of two programs that share one fish record of ten floats, and hands it to
 * the shader library. The steering program reads position, heading, speed and turn rate from a
 * record and writes back only the first six floats, the new position and heading. The placement
 * program then reads those six and the scale in the last float to pose the mesh. A change to the
 * record layout must therefore be made in both texts and in GpuFish, and a change to the steering
 * rules also in stepFish, which does the same step on the CPU.
 */
#include "flock/FlockKernelSource.h"

#include "engine/gl/ShaderLibrary.h"
#include "engine/core/World.h"
#include "flock/FishFlockController.h"
#include "flock/FlockGfxProfile.h"

#include <string>

namespace FishFlock {

namespace {

// Records are read as float arrays: std430 would pad a vec3 to 16 bytes. A fish is 10 floats,
// an obstacle 7 (its type an int's bits), a predator 4.
constexpr std::string_view kSteeringKernel = R"(#version 430 core
layout(local_size_x = 256) in;

layout(std430) buffer fishBuffer { float fishes[]; };
layout(std430) buffer collisionBuffer { float collisions[]; };
layout(std430) buffer predatorsBuffer { float predators[]; };

uniform int movementMode;
uniform float deltaTime;
uniform vec4 cohesionScale;
uniform vec4 target;
uniform float neighbourDistance;
uniform float neighbourRadius;
uniform int fishesCount;
uniform float collisionForce;
uniform int collisionCount;
uniform int predatorsCount;
uniform float lookAheadSteps;
uniform float depthOffset;
uniform float timeMultiplier;

vec3 fishVec(uint fish, uint field) {
  uint base = fish * 10u + field;
  return vec3(fishes[base], fishes[base + 1u], fishes[base + 2u]);
}

vec3 safeNormalize(vec3 v) {
  float len = length(v);
  return len > 1e-12 ? v / len : vec3(0.0);
}

void main() {
  uint id = gl_GlobalInvocationID.x;
  if (id >= uint(fishesCount)) return;
  vec3 p = fishVec(id, 0u);
  vec3 v = fishVec(id, 3u);
  float s = fishes[id * 10u + 6u];
  float r = fishes[id * 10u + 7u];
  if (movementMode == 1) p.z = 0.0;
  if (movementMode == 2) p.y = -depthOffset;

  vec3 avoidance = vec3(0.0);
  if (collisionCount > 0) {
    vec3 ahead = p + v * lookAheadSteps * (s * deltaTime);
    for (int c = 0; c < collisionCount; ++c) {
      uint base = uint(c) * 7u;
      vec3 position = vec3(collisions[base], collisions[base + 1u], collisions[base + 2u]);
      vec3 size = vec3(collisions[base + 3u], collisions[base + 4u], collisions[base + 5u]);
      int type = floatBitsToInt(collisions[base + 6u]);
      if (type == 1) {
        if (length(ahead - position) <= size.x) avoidance = safeNormalize(avoidance + (ahead - position)) * collisionForce;
      } else if (all(greaterThanEqual(ahead, position)) && all(lessThanEqual(ahead, position + size))) {
        avoidance = safeNormalize(avoidance + (ahead - (position + size * 0.5))) * collisionForce;
      }
    }
  }

  int count = 1;
  vec3 alignment = vec3(0.0);
  vec3 cohesion = target.xyz;
  vec3 separation = vec3(0.0);
  for (uint j = 0u; j < uint(fishesCount); ++j) {
    if (j == id) continue;
    vec3 away = p - fishVec(j, 0u);
    float e = length(away);
    if (e >= neighbourDistance) continue;
    alignment += fishVec(j, 3u);
    cohesion += fishVec(j, 0u);
    if (e > 0.0) separation += away * clamp(1.0 - e / neighbourRadius, 0.0, 1.0) / e;
    if (++count > 4) break;
  }

  vec3 desired = alignment / float(count) + separation + safeNormalize(cohesion / float(count) - p) + avoidance;
  if (movementMode == 1) desired.z = 0.0;
  if (movementMode == 2) desired.y = 0.0;

  for (int k = 0; k < predatorsCount; ++k) {
    uint base = uint(k) * 4u;
    vec3 fromPredator = p - vec3(predators[base], predators[base + 1u], predators[base + 2u]);
    if (length(fromPredator) < predators[base + 3u]) desired += s * safeNormalize(fromPredator) - v;
  }

  float t = clamp(exp(-r * deltaTime), 0.0, 1.0);
  vec3 heading = mix(safeNormalize(desired), safeNormalize(v), t);
  vec3 moved = p + heading * (s * deltaTime * timeMultiplier);
  uint base = id * 10u;
  fishes[base] = moved.x;
  fishes[base + 1u] = moved.y;
  fishes[base + 2u] = moved.z;
  fishes[base + 3u] = heading.x;
  fishes[base + 4u] = heading.y;
  fishes[base + 5u] = heading.z;
}
)";

// Turns the mesh (one unit long, facing +z) to swim along the fish's heading, at its scale.
constexpr std::string_view kFishPlacement = R"(
layout(std430, binding = 0) buffer FishInstances { float fishData[]; };

void placeInstance(uint index, inout vec3 position, inout vec3 normal, inout vec4 color) {
  uint base = index * 10u;
  vec3 at = vec3(fishData[base], fishData[base + 1u], fishData[base + 2u]);
  vec3 heading = vec3(fishData[base + 3u], fishData[base + 4u], fishData[base + 5u]);
  float scale = fishData[base + 9u];
  vec3 forward = length(heading) > 1e-5 ? normalize(heading) : vec3(0.0, 0.0, 1.0);
  vec3 right = cross(vec3(0.0, 1.0, 0.0), forward);
  right = length(right) > 1e-5 ? normalize(right) : vec3(1.0, 0.0, 0.0);
  vec3 up = cross(forward, right);
  mat3 turn = mat3(right, up, forward);
  position = at + turn * (position * scale);
  normal = turn * normal;
}
)";

}  // namespace

// The neighbour count starts at 1, so the scan stops once a fourth neighbour makes it 5, and
// alignment and cohesion are then divided by 5. The new heading keeps a share exp(-r * deltaTime)
// of the old one: with r = 2 and deltaTime = 0.5 that is about 0.37, leaving 0.63 for the desired
// direction. An obstacle's type travels as raw int bits, so it must be read with floatBitsToInt,
// not converted.
std::string_view FlockKernelSource::SteeringKernel() { return kSteeringKernel; }
// The matrix columns are right, up and forward, which sends the mesh's +z to the heading: for
// heading (1, 0, 0) right is (0, 0, -1) and up stays (0, 1, 0). A heading straight up or down has
// no cross product with the vertical, so right falls back to +x.
std::string_view FlockKernelSource::FishPlacement() { return kFishPlacement; }

// Calling this again for the same world adds nothing twice, as each program is checked for on its
// own.
void FlockKernelSource::Register(sc::World& world) {
  sc::ShaderLibrary& library = world.system<sc::ShaderLibrary>();
  // A kernel already held under this name is kept, whatever its text.
  if (!library.kernel(FishFlockController::kKernelName))
    library.addKernel(FishFlockController::kKernelName, std::string(kSteeringKernel));
  // The placement counts as present only when the library answers with this very name; any other
  // answer leads to adding it.
  if (library.placementName(FlockGfxProfile::kInstancedShader) != FlockGfxProfile::kInstancedShader)
    library.addPlacement(std::string(FlockGfxProfile::kInstancedShader), std::string(kFishPlacement));
}

}  // namespace FishFlock

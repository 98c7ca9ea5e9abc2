/*
 * Supplies the GLSL text that moves a school and places its fish, and enters it in a world's
 * shader library under names shared with the controller and the drawing profile. In the steering
 * text each invocation handles one fish: it reads its record, steers round obstacles, gathers up
 * to four neighbours, blends their pull with predators and the old heading, then writes position
 * and heading back in place. The neighbour search relies on cellsPerUnit, bucketMask, firstBound
 * and the two cell buffers that FlockKernelGrid binds before the dispatch. The placement text
 * reads the same ten-float record as vertex attributes.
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
// The neighbour table filed before the dispatch: each bucket's fish, ascending, at
// cellFish[cellStart[b]] up to cellFish[cellStart[b + 1]].
struct FiledFish { vec3 position; int index; };
layout(std430) readonly buffer cellStartBuffer { uint cellStart[]; };
layout(std430) readonly buffer cellFishBuffer { FiledFish cellFish[]; };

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
uniform float cellsPerUnit;
uniform int bucketMask;
// 0 when the fish are so close that scanning them in order finds four soonest; else the index
// below which the first round of the walk over the cells looks.
uniform int firstBound;

vec3 fishVec(uint fish, uint field) {
  uint base = fish * 10u + field;
  return vec3(fishes[base], fishes[base + 1u], fishes[base + 2u]);
}

uint bucketOf(int x, int y, int z) {
  uint row = uint(y) * 0x9E3779B1u ^ uint(z) * 0x85EBCA77u;
  row ^= row >> 15u;
  return (row + uint(x)) & uint(bucketMask);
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

  // The four lowest-indexed fish within the radius, ascending: scanned in order, or looked up in
  // the cells, which are over twice the radius wide, so along each axis the four stand in this
  // fish's cell or the neighbour on the nearer side.
  int nearest[4] = int[4](0, 0, 0, 0);
  int found = 0;
  if (firstBound == 0) {
    for (int j = 0; j < fishesCount && found < 4; ++j)
      if (j != int(id) && length(p - fishVec(uint(j), 0u)) < neighbourDistance) nearest[found++] = j;
  } else {
    ivec3 low;
    for (int axis = 0; axis < 3; ++axis) {
      float at = clamp(p[axis] * cellsPerUnit, -1.0e9, 1.0e9);
      float cell = floor(at);
      low[axis] = int(cell) - (at - cell < 0.5 ? 1 : 0);
    }
    // Walked in rounds over the indices below a doubling bound, so the lowest are met first and
    // the walk stops soon after it has four however many fish share the cells.
    uint next[8];
    uint end[8];
    for (int c = 0; c < 8; ++c) {
      uint bucket = bucketOf(low.x + (c & 1), low.y + ((c >> 1) & 1), low.z + (c >> 2));
      next[c] = cellStart[bucket];
      end[c] = cellStart[bucket + 1u];
    }
    for (int bound = firstBound;; bound *= 2) {
      for (int c = 0; c < 8; ++c) {
        for (; next[c] < end[c]; ++next[c]) {
          int j = cellFish[next[c]].index;
          if (j >= bound) break;
          if (found == 4 && j >= nearest[3]) {
            next[c] = end[c];
            break;
          }
          if (j == int(id) || length(p - cellFish[next[c]].position) >= neighbourDistance) continue;
          // Cells that share a bucket list the same fish: each is taken once.
          bool taken = false;
          for (int n = 0; n < found; ++n) taken = taken || nearest[n] == j;
          if (taken) continue;
          int slot = found < 4 ? found++ : 3;
          for (; slot > 0 && nearest[slot - 1] > j; --slot) nearest[slot] = nearest[slot - 1];
          nearest[slot] = j;
        }
      }
      if (found == 4 || bound >= fishesCount) break;
    }
  }

  int count = found + 1;
  vec3 alignment = vec3(0.0);
  vec3 cohesion = target.xyz;
  vec3 separation = vec3(0.0);
  for (int n = 0; n < found; ++n) {
    uint j = uint(nearest[n]);
    vec3 away = p - fishVec(j, 0u);
    float e = length(away);
    alignment += fishVec(j, 3u);
    cohesion += fishVec(j, 0u);
    if (e > 0.0) separation += away * clamp(1.0 - e / neighbourRadius, 0.0, 1.0) / e;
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

// Turns the mesh (one unit long, facing +z) to swim along the fish's heading, at its scale. The
// fish record comes streamed per instance in 16-byte pieces: position and heading x, heading y and
// z with speed and turning, then the animation phase and scale.
constexpr std::string_view kFishPlacement = R"(
layout(location = 4) in vec4 aInstance0;
layout(location = 5) in vec4 aInstance1;
layout(location = 6) in vec4 aInstance2;

void placeInstance(uint index, inout vec3 position, inout vec3 normal, inout vec4 color) {
  vec3 at = aInstance0.xyz;
  vec3 heading = vec3(aInstance0.w, aInstance1.xy);
  float scale = aInstance2.y;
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

// The view points at a string literal, so it stays valid for the whole run. In the text,
// firstBound picks the search: 0 scans by index, anything else walks eight cells in rounds. With
// firstBound 64 and 300 fish the bounds run 64, 128, 256, 512, ending early once four are found. A
// scaled coordinate of 3.3 looks in cells 2 and 3, one of 3.7 in cells 3 and 4. The target counts
// as one member of the cohesion average, so a fish without neighbours heads for the target itself.
// Surplus invocations return at once: 300 fish in two groups leave 212 idle.
std::string_view FlockKernelSource::SteeringKernel() { return kSteeringKernel; }
// A fragment with neither a version line nor a main, so it compiles only as part of a larger
// vertex shader. The ten floats of a record fill aInstance0, aInstance1 and the first two
// components of aInstance2, which is why the scale is aInstance2.y; reordering the record means
// changing this text and the kernel's offsets together. A heading of nearly zero length faces +z,
// and one pointing straight up or down takes +x as its right, as the cross product vanishes there.
// The normal is turned but not scaled, since a uniform scale leaves its direction alone.
std::string_view FlockKernelSource::FishPlacement() { return kFishPlacement; }

// Can be called again for the same world: each program is looked up first and added only when
// missing, so an entry already held under the name stays in place. The two checks are independent,
// and a library that has one program still receives the other.
void FlockKernelSource::Register(sc::World& world) {
  // Held by reference, so the additions below reach the world's own library rather than a copy.
  sc::ShaderLibrary& library = world.system<sc::ShaderLibrary>();
  // Only the name is tested, not the text, so a different kernel already held under it is kept.
  // The view is turned into an owned string for the call.
  if (!library.kernel(FishFlockController::kKernelName))
    library.addKernel(FishFlockController::kKernelName, std::string(kSteeringKernel));
  // A placement counts as present when the library answers its name with that same name; any other
  // answer leads to adding it.
  if (library.placementName(FlockGfxProfile::kInstancedShader) != FlockGfxProfile::kInstancedShader)
    library.addPlacement(std::string(FlockGfxProfile::kInstancedShader), std::string(kFishPlacement));
}

}  // namespace FishFlock

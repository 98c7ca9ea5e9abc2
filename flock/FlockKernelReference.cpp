/*
 * Does one steering dispatch on the CPU by copying the fish records out of their buffer, stepping
 * them as FishData and writing them back. Uniforms are looked up by name, and one that is unset
 * takes the fallback given here. Only a missing or wrongly sized fish buffer stops the run before
 * stepping.
 */
#include "flock/FlockKernelReference.h"

#include "flock/FishData.h"
#include "flock/FlockSteering.h"

#include <algorithm>
#include <vector>

namespace FishFlock {

namespace {

template <typename T>
std::vector<T> firstRecords(const sc::ComputeBuffer* buffer, int wanted) {
  // Null, a foreign stride or a count of 0 gives an empty list, so steering simply meets no
  // obstacles or predators.
  if (!buffer || buffer->stride() != static_cast<int>(sizeof(T)) || wanted <= 0) return {};
  std::vector<T> records(static_cast<std::size_t>(std::min(wanted, buffer->count())));
  if (!buffer->getData(std::span<T>(records))) records.clear();
  return records;
}

}  // namespace

FlockKernelReference::FlockKernelReference() : sc::ComputeKernel("CSMain") {}

bool FlockKernelReference::run(int groupsX, int groupsY, int groupsZ) {
  sc::ComputeBuffer* fishBuffer = buffer("fishBuffer");
  if (!fishBuffer || fishBuffer->stride() != static_cast<int>(sizeof(GpuFish))) return false;
  const int count = std::min(intUniform("fishesCount").value_or(0), fishBuffer->count());

  SteeringSettings settings;
  settings.axis = static_cast<FishMovementAxis>(intUniform("movementMode").value_or(0));
  settings.deltaTime = floatUniform("deltaTime").value_or(0.0f);
  settings.groupAnchor = sc::Vec3(vectorUniform("target").value_or(sc::Vec4(0.0f)));
  // This distance decides who is a neighbour; the next one only fades separation: at distance 1 of
  // 4 the weight is 0.75.
  settings.rampedNeighbourDistance = floatUniform("neighbourDistance").value_or(0.0f);
  settings.neighbourDistance = floatUniform("neighbourRadius").value_or(settings.rampedNeighbourDistance);
  settings.force = floatUniform("collisionForce").value_or(0.0f);
  settings.lookAheadSteps = floatUniform("lookAheadSteps").value_or(3.0f);
  settings.swimmingOffsetDepth = floatUniform("depthOffset").value_or(0.0f);
  settings.timeMultiplier = floatUniform("timeMultiplier").value_or(1.0f);
  // The GLSL kernel has no such speed factor, so it stays at 1 here.
  settings.keepSpeedIncreaser = false;

  const auto collisions = firstRecords<CollisionArea>(buffer("collisionBuffer"), intUniform("collisionCount").value_or(0));
  const auto predators = firstRecords<PredatorData>(buffer("predatorsBuffer"), intUniform("predatorsCount").value_or(0));

  std::vector<GpuFish> records = firstRecords<GpuFish>(fishBuffer, count);
  std::vector<FishData> fishes(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    fishes[i] = FishData{};
    records[i].writeTo(fishes[i]);
    // Records are rebuilt from FishData afterwards, so even scale and speed_offset, which the step
    // never reads, must be carried over.
    fishes[i].speed = records[i].speed;
    fishes[i].rot_speed = records[i].rot_speed;
    fishes[i].speed_offset = records[i].speed_offset;
    fishes[i].scale = records[i].scale;
  }
  // One group steps 256 of 300 fish; the other 44 stay put but still count as neighbours.
  const int threads = groupsX * groupsY * groupsZ * kGroupSize;
  FlockSteering::Step(fishes, settings, collisions, predators, grid_, static_cast<std::size_t>(std::max(threads, 0)));
  for (std::size_t i = 0; i < fishes.size(); ++i) records[i] = GpuFish::from(fishes[i]);
  return fishBuffer->setData(records);
}

}  // namespace FishFlock

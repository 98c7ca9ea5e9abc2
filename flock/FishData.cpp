/*
 * Converts the simulation's vectors to and from plain float arrays: from packs a whole fish for
 * the GPU, while writeTo brings back position and velocity alone.
 */
#include "flock/FishData.h"

namespace FishFlock {

GpuFish GpuFish::from(const FishData& fish) {
  return {{fish.position.x, fish.position.y, fish.position.z},
          {fish.velocity.x, fish.velocity.y, fish.velocity.z},
          fish.speed,
          fish.rot_speed,
          fish.speed_offset,
          fish.scale};
}

// Speed, scale, isFollowFlock and speedIncreaser keep the values they have in the record.
void GpuFish::writeTo(FishData& fish) const {
  fish.position = {position[0], position[1], position[2]};
  fish.velocity = {velocity[0], velocity[1], velocity[2]};
}

CollisionArea CollisionArea::make(sc::Vec3 position, sc::Vec3 size, std::int32_t type) {
  return {{position.x, position.y, position.z}, {size.x, size.y, size.z}, type};
}

PredatorData PredatorData::make(sc::Vec3 position, float radius) {
  return {{position.x, position.y, position.z}, radius};
}

}  // namespace FishFlock

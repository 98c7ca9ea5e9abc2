#pragma once
// The records of the school simulation: one per fish, one per obstacle volume, one per
// predator. The GPU sees the first ten floats of a fish (GpuFish) and the obstacle and predator
// records as they are.

#include "engine/math/Types.h"

#include <cstdint>

namespace FishFlock {

struct FishData {
  sc::Vec3 position{0.0f};
  // After the first step a blend of unit vectors, so at most 1 long.
  sc::Vec3 velocity{0.0f};
  float speed = 0.0f;
  float rot_speed = 0.0f;
  // Per-fish animation phase of the instanced drawing, 0 to 10.
  float speed_offset = 0.0f;
  float scale = 1.0f;
  // Cleared once the fish is caught: its object no longer follows the school.
  bool isFollowFlock = true;
  // Speed factor while fleeing a predator: 1 to 5.
  float speedIncreaser = 1.0f;
};

// 40 bytes: what the kernel and the instanced drawing read.
struct GpuFish {
  float position[3];
  float velocity[3];
  float speed;
  float rot_speed;
  float speed_offset;
  float scale;

  static GpuFish from(const FishData& fish);
  // Moves position and velocity back; the rest is the kernel's input only.
  void writeTo(FishData& fish) const;
};
static_assert(sizeof(GpuFish) == 40);

// A box (type 0: position is the minimum corner, size the edge lengths) or a sphere (type 1:
// position is the centre, size.x the radius). 28 bytes.
struct CollisionArea {
  float position[3];
  float size[3];
  std::int32_t type;

  static constexpr std::int32_t kBox = 0;
  static constexpr std::int32_t kSphere = 1;

  sc::Vec3 Position() const { return {position[0], position[1], position[2]}; }
  sc::Vec3 Size() const { return {size[0], size[1], size[2]}; }
  static CollisionArea make(sc::Vec3 position, sc::Vec3 size, std::int32_t type);
};
static_assert(sizeof(CollisionArea) == 28);

// 16 bytes.
struct PredatorData {
  float position[3];
  float radius;

  sc::Vec3 Position() const { return {position[0], position[1], position[2]}; }
  static PredatorData make(sc::Vec3 position, float radius);
};
static_assert(sizeof(PredatorData) == 16);

}  // namespace FishFlock

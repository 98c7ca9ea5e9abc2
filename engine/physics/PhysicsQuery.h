#pragma once
// The vocabulary of physics queries: layer masks, whether triggers count, and what a cast hit.

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace sc {

class Collider;

// A layer mask has bit n set for layer n (0..31); this one selects every layer.
inline constexpr int kAllLayers = -1;

inline constexpr int layerBit(int layer) { return (layer >= 0 && layer < 32) ? static_cast<int>(1u << layer) : 1; }

// Whether a query reports trigger colliders.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  // Along the cast, from its origin.
  float distance = 0.0f;
  Ref<Collider> collider;
};

}  // namespace sc

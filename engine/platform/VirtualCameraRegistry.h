#pragma once
// The live virtual cameras of a world, so that a camera brain can pick one without searching
// the scene every frame.

#include "engine/core/WorldSystem.h"
#include "engine/render/TrackedList.h"

#include <cstdint>

namespace sc {

class VirtualCamera;
class World;

class VirtualCameraRegistry final : public WorldSystem {
 public:
  explicit VirtualCameraRegistry(World&) {}

  void add(VirtualCamera& camera);
  void remove(VirtualCamera& camera) { cameras_.remove(camera); }

  // Highest priority first, then the one live the shortest; null when none is live.
  VirtualCamera* best() const;

 private:
  TrackedList<VirtualCamera> cameras_;
  std::uint64_t liveCounter_ = 0;
};

}  // namespace sc

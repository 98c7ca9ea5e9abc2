#pragma once
// Moves a water mesh's waves on every frame, by the game time since the world started.

#include "engine/art/WaterSurface.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace sc::art {

class WaterMotion final : public Behaviour {
 public:
  WaterMotion(std::shared_ptr<Mesh> mesh, WaterSettings settings);

  const WaterSettings& settings() const { return settings_; }
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

 protected:
  void OnUpdate() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  WaterSettings settings_;
};

}  // namespace sc::art

#pragma once
// Moves a water surface's waves by the game time since the world started: it tells the "Water"
// shader of its object's MeshRenderer the waves once and the moment every frame. The mesh itself
// stays as built, so nothing is computed for the picture where nothing draws it.

#include "engine/art/WaterSurface.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace sc::art {

class WaterMotion final : public Behaviour {
 public:
  explicit WaterMotion(WaterSettings settings) : settings_(std::move(settings)) {}

  const WaterSettings& settings() const { return settings_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  WaterSettings settings_;
  Ref<MeshRenderer> renderer_;
};

}  // namespace sc::art

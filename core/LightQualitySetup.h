#pragma once
// On the scene's sun: sets the shadows up for the player's quality setting. A fresh install has
// none stored and starts at low quality (stored as off, no shadows); later scenes and starts use
// what is stored, which the settings' quality toggle changes.

#include "engine/core/Behaviour.h"

namespace Brindle::Gameplay {

class LightQualitySetup : public sc::Behaviour {
 public:
  // Shadows up to the renderer's quality distance when on, none when off.
  static void ApplyQuality(sc::World& world, bool high);

 protected:
  void OnCreate() override;
};

}  // namespace Brindle::Gameplay

#pragma once
// The rope's look follows the upgrades: its material by the rope level, its texture by the speed
// level. It reads the levels from the fisherman, which therefore must hear the upgrade events
// first (create the fisherman before the rope). Each frame the line hangs from the hand point to
// the current net, sagging less the further the net is thrown.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace sc {
class LineRenderer;
class Material;
class ParticleEffect;
class Transform;
}  // namespace sc

namespace Brindle::Gameplay {

class PlayerController;

class RopeController : public sc::Behaviour {
 public:
  sc::Ref<sc::LineRenderer> ropeMeshRenderer;
  sc::Ref<sc::ParticleEffect> upgradeParticles;
  std::vector<std::shared_ptr<sc::Material>> ropeUpgradeMaterials;
  std::vector<std::string> ropeSpeedUpgradeTextures;
  sc::Ref<PlayerController> playerController;
  sc::Ref<sc::Transform> handPoint;

  void ListenUpgraded(bool withFx);

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace Brindle::Gameplay

#pragma once
// The rope's look follows the upgrades: its material by the rope level, its texture by the speed
// level. It reads the levels from the fisherman, which therefore must hear the upgrade events
// first (create the fisherman before the rope). Each frame the line hangs from the hand point to
// the current net, sagging less the further the net is thrown.
//
// While the figure stands in its idle hold, both hands grip the rope: the right one where the rope
// is held in front of the chest, the left one a little further along it towards the net, so the
// arms follow the net wherever it hangs, flies or lies. The figure's parts are looked up from the
// fisherman's current character, again whenever a new skin has replaced it. The line starts at a
// RopeAttachmentController point under the hand's rope target, so that it drops to the
// fisherman's feet while he dances.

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

class IKHandsControl;
class PlayerController;

class RopeController : public sc::Behaviour {
 public:
  sc::Ref<sc::LineRenderer> ropeMeshRenderer;
  sc::Ref<sc::ParticleEffect> upgradeParticles;
  std::vector<std::shared_ptr<sc::Material>> ropeUpgradeMaterials;
  std::vector<std::string> ropeSpeedUpgradeTextures;
  sc::Ref<PlayerController> playerController;
  sc::Ref<sc::Transform> handPoint;
  sc::Ref<sc::Transform> gripPoint;
  sc::Ref<IKHandsControl> hands;

  static constexpr const char* kGripPointName = "RopeGrip";
  static constexpr const char* kHandPointName = "RopeTarget";
  static constexpr const char* kAttachmentName = "RopeAttachment";
  // How far along the rope the left hand holds it, past the right.
  static constexpr float kLeftGripSpacing = 0.25f;

  void ListenUpgraded(bool withFx);
  // The rope's end point under a hand's rope target, made (with its RopeAttachmentController)
  // when the target has none yet.
  static sc::Transform& AttachmentOn(sc::Transform& ropeTarget);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  // Finds the hand point, the grip point and the hands on the fisherman's current character.
  void linkCharacter();
  void gripWithHands();
};

}  // namespace Brindle::Gameplay

#pragma once
// Dresses the figure on the changing room's podium in the skin being equipped: it stores the
// choice under "SKIN_INDEX", swaps the model and, with effects, bursts the equip sparkles and has
// the new figure dance for danceDuration seconds of real time. When the room opens it puts on the
// stored skin (skin 0 when none is stored), without effects.

#include "data/SkinsDataScriptableObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace sc {
class Animator;
class GameObject;
class ParticleEffect;
}  // namespace sc

namespace Brindle::Shop {

class CharacterPodiumController;

class ChangingRoomController : public sc::Behaviour {
 public:
  static inline sc::Event<int, bool> OnSkinEquipped;  // skin index, with effects
  static inline sc::Event<int> OnSkinBought;          // skin index

  // --- scene layout ---
  Data::SkinsDataScriptableObject skinsData;
  sc::Ref<CharacterPodiumController> _podiumController;
  sc::Ref<sc::ParticleEffect> equipSkinParticles;
  float danceDuration = 2.5f;

  int currentEquippedSkin = -1;
  sc::Ref<sc::Animator> lastSkinAnimator;
  sc::TweenHandle delayTween;

  void ListenSkinEquipped(int skinIndex, bool withFX);
  // The figure on the podium now.
  sc::GameObject* Character() const { return character_.get(); }

  static void ResetStaticState();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  sc::Ref<sc::GameObject> character_;
};

}  // namespace Brindle::Shop

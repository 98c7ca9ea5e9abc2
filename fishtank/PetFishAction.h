#pragma once
// Petting a fish in the tank. While pets are left (PetFishData), one fish drawn at random swims to
// a spot near the right of the front glass and waits there. A finger held on the tank starts the
// pet: the fish is surprised, then follows the finger; held three seconds, the pet counts, hearts
// burst from the fish, the allowance drops by one, OnPetCompleted tells the happiness and the
// counter, and the fish swims off. Lifting the finger early abandons the pet. After a pet, a
// release or a change of population another fish is drawn.
//
// Only with the happiness feature on and at least one species in the tank. It sits on the tank's
// root beside BoidManager and steers its fish through Boid's localTarget, TargetWeight and
// IsMovingAllowed.

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

#include <string>

namespace Kestrel::FishTank {

class Boid;
class BoidManager;
class FTInput_Hold;

class PetFishAction : public sc::Behaviour {
 public:
  // After a completed pet, with the number of pets still left.
  static inline sc::Event<int> OnPetCompleted;
  // Every frame while the chosen fish waits at the pet spot and no pet has started.
  static inline sc::Event<Boid&> WhileWaitForPetStart;

  static constexpr float kEffectSeconds = 2.0f;
  // Within this distance of its target the chosen fish stands still.
  static constexpr float kStopDistance = 1.0f;

  sc::Ref<BoidManager> m_BoidManager;
  sc::Ref<Boid> m_CurrentPettedBoid;
  float m_PettingDurationToIncreaseHappiness = 3.0f;
  // Effect templates, shown on the fish.
  std::string m_LoveBurstFx;
  std::string m_ExclamationFx;
  bool m_IsPetting = false;
  float m_PetStartTime = 0.0f;

  int NbPetRemaining() const;
  // Writes the allowance, then listens to the hold input or stops, and draws or lets go the fish.
  void NbPetRemaining(int remaining);
  bool CanPet() const;
  bool IsListeningToHold() const { return holdTriggered_.connected(); }

  // Where the chosen fish waits: near the right edge of the front glass, a little below the
  // middle, 15 percent of the way into the tank.
  sc::Vec3 PetSpot() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void PetFish(FTInput_Hold& hold);
  void StopPetFish();
  void FishConfigUpdated();
  void DefineBoidToPet();
  void ResetPettedBoid();
  void ListenToHold(bool listening);
  void AfterAllowanceChanged();
  // The exclamation rides on the fish it surprised; the hearts stay where the pet ended.
  void ShowEffect(const std::string& effect, Boid& fish, bool followsFish);
  void FollowFinger(Boid& fish, sc::Vec2 screenPoint);
  float Now() const;

  sc::ScopedConnection holdTriggered_;
  sc::ScopedConnection holdEnding_;
};

}  // namespace Kestrel::FishTank

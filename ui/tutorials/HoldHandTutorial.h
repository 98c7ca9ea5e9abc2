#pragma once
// The tank's petting hand: while a fish waits at the pet spot for the player, a hand over it
// presses and holds, with "Hold to pet"; it goes as soon as a hold starts or the fish change.
// After two completed pets (counted under "NbPetActionKey") the player knows, and it stays away.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace sc {
class GameObject;
class RectTransform;
}  // namespace sc

namespace Kestrel::FishTank {
class Boid;
class FishTankInput;
}  // namespace Kestrel::FishTank

namespace Brindle::UI {

class HoldHandTutorial : public sc::Behaviour {
 public:
  static constexpr const char* NbPetActionKey = "NbPetActionKey";
  // Shown while no more pets than this have been completed.
  static constexpr int kShownUpToPets = 1;

  sc::Ref<sc::RectTransform> m_Transform;
  sc::Ref<sc::GameObject> m_FxObject;

  static int NbPetAction();
  bool IsArmed() const { return armed_; }
  bool IsHandShown() const;

  void WhileWaitForPetStart(Kestrel::FishTank::Boid& petBoid);
  void IsTriggered(Kestrel::FishTank::FishTankInput& input);
  void FishConfigUpdated();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowHand(bool shown);
  bool armed_ = false;
};

}  // namespace Brindle::UI

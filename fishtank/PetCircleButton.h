#pragma once
// The pet counter in the tank: a heart with the number of pets left (nothing when none is left).
// Each completed pet updates it with a bump; a tap opens the popup on how petting works. Shown
// only with the happiness feature on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"

#include <string>

namespace sc {
class Button;
class Text;
class Transform;
}  // namespace sc

namespace Kestrel::FishTank {

class PetCircleButton : public sc::Behaviour {
 public:
  static constexpr const char* kInfoContent = "TankPopup/PetInfo";

  sc::Ref<sc::Text> m_Text;
  sc::Ref<sc::Button> m_Button;
  // What bumps; the object's own transform when unset.
  sc::Ref<sc::Transform> m_Transform;

  void Refresh(int remaining);
  void ShowInfo();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Bump();
  sc::SequenceHandle bump_;
};

}  // namespace Kestrel::FishTank

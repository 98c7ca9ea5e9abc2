#pragma once
// The round "i" beside the happiness bar: it opens the page on fish happiness, and opens it by
// itself on entering the tank when the fish are not happy at all. Hidden while happiness is off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace sc {
class Button;
}

namespace Kestrel::FishTank {

class InfoCircle : public sc::Behaviour {
 public:
  static constexpr const char* kInfoContent = "TankPopup/HappinessInfo";

  sc::Ref<sc::Button> m_Button;

  void OpenInfo();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Kestrel::FishTank

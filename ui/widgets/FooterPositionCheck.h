#pragma once
// Lifts its element clear of the bottom of the screen when it starts: by the height of the part
// the safe area leaves out at the bottom, plus a fixed clearance. Inside an element that already
// follows the safe area, only the clearance is added.

#include "engine/core/Behaviour.h"

namespace Brindle::UI {

class FooterPositionCheck : public sc::Behaviour {
 public:
  static constexpr float kClearance = 150.0f;

  // What the element is raised by, in its canvas's units.
  float Lift() const;

 protected:
  void OnStart() override;
};

}  // namespace Brindle::UI

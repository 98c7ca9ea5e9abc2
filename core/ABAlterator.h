#pragma once
// Shows its object in one arm of the experienced-fisher test only: when the object starts it is
// active exactly when m_ActivateIfAB equals ExperiencedFisherConfig.IsEnabled.

#include "engine/core/Behaviour.h"

namespace Brindle::Gameplay {

class ABAlterator : public sc::Behaviour {
 public:
  bool m_ActivateIfAB = false;

 protected:
  void OnStart() override;
};

}  // namespace Brindle::Gameplay

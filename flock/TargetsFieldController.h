#pragma once
// Scatters copies of one target template over a field around its object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "flock/TargetSphereController.h"

#include <string>
#include <vector>

namespace Brindle::Gameplay {

class TargetsFieldController : public sc::Behaviour {
 public:
  std::string targetTemplate;
  int targetsAmount = 10;
  sc::Vec2 widthBounds{-5.0f, 5.0f};
  sc::Vec2 heightBounds{-5.0f, 5.0f};
  std::vector<sc::Ref<TargetSphereController>> targetSphereControllers;

  void InitializeGameField(int amount);

 protected:
  void OnStart() override;
};

}  // namespace Brindle::Gameplay

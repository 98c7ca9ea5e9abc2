#pragma once
// A gentle noise wobble of the local position.

#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

#include <array>

namespace Brindle::Gameplay {

class RandomMotion : public sc::Behaviour {
 public:
  float positionFrequency = 0.2f;
  float positionAmplitude = 0.5f;
  sc::Vec3 positionScale{1.0f};
  int positionFractalLevel = 3;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  std::array<float, 6> times_{};
  sc::Vec3 origin_{0.0f};
};

}  // namespace Brindle::Gameplay

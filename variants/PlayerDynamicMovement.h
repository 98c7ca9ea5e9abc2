#pragma once
// The fisherman of the dynamic-control variant: he starts every level walking, from the scene's
// "playerPosition" when it has one, and casts at the fishing spots. A kind carried by several of
// a level's schools asks for the first school's amount only (unless that was nothing).

#include "variants/WalkingFisherman.h"

namespace Kestrel::DynamicControl {

class PlayerDynamicMovement : public Brindle::Gameplay::WalkingFisherman {
 public:
  static constexpr const char* kStartObject = "playerPosition";

  void ListenLevelLoaded(int levelIndex) override;

 protected:
  void OnCreate() override;
  bool firstSchoolSetsTheTarget() const override { return true; }
};

}  // namespace Kestrel::DynamicControl

#pragma once
// The fisherman of the dynamic-control variant: every level starts with him walking from the
// middle of the beach; he casts from the fishing spots he walks onto (or any trigger tagged
// "FishingTable"). A kind carried by several of a level's schools asks for the first school's
// amount only (unless that was nothing).

#include "engine/core/Event.h"
#include "variants/WalkingFisherman.h"

namespace sc {
class Collider;
}

namespace Kestrel::DynamicControl {

class PlayerDynamicMovement : public Brindle::Gameplay::WalkingFisherman {
 public:
  static constexpr const char* kFishingTableTag = "FishingTable";
  static inline sc::Event<> OnPlayerEnteredCastMode;
  static inline sc::Event<> OnPlayerExitedCastMode;

  void ListenLevelLoaded(int levelIndex) override;
  void TryEnterCastMode();
  void TryExitFromFishing();
  void EnterWalkMode() override;
  void EnterCastMode() override;

 protected:
  void OnCreate() override;
  void OnTriggerEnter(sc::Collider& other) override;
  bool firstSchoolSetsTheTarget() const override { return true; }
};

}  // namespace Kestrel::DynamicControl

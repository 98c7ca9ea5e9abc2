#pragma once
// The tank's feed button. On entering the tank it opens the food choice by itself when the fish
// are hungry; the very first visit starts their feeding time instead and never opens it. A tap
// opens the food choice whenever the player likes; a mark on it shows while they are hungry.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "fishtank/FeedingDataScriptableObject.h"

namespace sc {
class Button;
class GameObject;
}  // namespace sc

namespace Kestrel::FishTank {

class FishTankFeedButton : public sc::Behaviour {
 public:
  static constexpr const char* kFeedingContent = "TankPopup/Feeding";

  sc::Ref<sc::Button> m_Button;
  sc::Ref<sc::GameObject> m_HungryMark;
  Brindle::UI::FeedingDataScriptableObject m_FeedingData;

  void OpenFeeding();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Kestrel::FishTank

#pragma once
// The out-of-energy offer: when a level fails for lack of energy, a rewarded video revives the
// attempt with extra energy, once per attempt. A second failure in the same attempt gives the
// advice to upgrade the energy, with a button that leads to the upgrades and one to try again.
//
// Skip and upgrade leave the level for the between-levels screen (the level is loaded again and
// the screens show the upgrade view, as they do after every failure); try-again loads the level
// again and starts it at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "fisherman/InitialPlayerDataScriptableObject.h"

namespace sc {
class Button;
class GameObject;
class Text;
}  // namespace sc

namespace Brindle::Gameplay {
class GameController;
}

namespace Brindle::UI {

class RV_OutOfEnergyPanelController : public sc::Behaviour {
 public:
  static constexpr const char* kPlacement = "Revive";

  // Raised on a successful revive.
  static inline sc::Event<> OnRevived;

  // --- scene layout ---
  sc::Ref<sc::GameObject> content;  // the panel's body, shown while it is open
  sc::Ref<Gameplay::GameController> gameController;  // restarts the level
  Data::InitialPlayerDataScriptableObject initialPlayerData;
  sc::Ref<sc::Button> requestVideoButton;
  sc::Ref<sc::Button> skipRewardButton;
  sc::Ref<sc::Button> tryAgainButton;
  sc::Ref<sc::Button> upgradeButton;
  sc::Ref<sc::Text> _description;

  void Show();
  void Hide();
  bool IsShown() const;

  void RequestVideo();
  void HandleVideoEnded(bool isSuccess);
  // Skip or upgrade: back to the between-levels screen. Try again: the level once more, at once.
  void LeaveForUpgrades();
  void TryAgain();

  float EnergyIncreaseAmount() const { return energyIncreaseAmount; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void refreshVideoButton();
  void restartLevel(bool startAtOnce);

  float energyIncreaseAmount = 0.0f;
  int lastShowedLevel = -1;
  bool videoRequested_ = false;
  int opening_ = 0;
  sc::Connection rewardedLoaded_;
};

}  // namespace Brindle::UI

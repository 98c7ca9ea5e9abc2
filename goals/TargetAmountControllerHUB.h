#pragma once
// Holds both layouts of the target panel, the classic one and the experienced fisher's, and
// hands out the one this player's configuration asks for: the fisherman's tally, the screens and
// the level-complete offer all reach the panel through it. It shows the chosen layout while a
// level is played and hides both between levels.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "fisherman/CatchReport.h"

namespace Brindle::UI {

class TargetsAmountController;
// The member function below takes the class's name.
using TargetsPanel = TargetsAmountController;

class TargetAmountControllerHUB : public sc::Behaviour {
 public:
  // --- scene layout ---
  sc::Ref<TargetsPanel> m_UiController;
  sc::Ref<TargetsPanel> m_UiControllerNew;
  // A game variant's own tally (a behaviour implementing CatchTally); none: the panel's.
  sc::Ref<sc::Behaviour> variantTally;

  // The layout in use.
  TargetsPanel* TargetsAmountController() const;
  // Shows the layout in use and hides the other one; hides both when shown is false.
  void SetPanelShown(bool shown);
  // As long as the tally of an empty catch lasts.
  static constexpr float kNoPanelWinCheckDelay = 0.4f;

  // The panel in use tallies every catch and answers how long that takes; without one the win
  // check follows after a moment.
  float Tally(const Gameplay::CatchReport& report);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool tallySet_ = false;
};

}  // namespace Brindle::UI

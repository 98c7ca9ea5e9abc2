#pragma once
// A finger kept on the tank (not on a button) for the dead zone becomes the active gesture and
// reports its position every frame until it is lifted. A press that starts on, or slides onto,
// an interface element can never become active; one already active keeps reporting.

#include "engine/core/Event.h"
#include "fishtank/FishTankInput.h"

#include <limits>

namespace Kestrel::FishTank {

class FTInput_Hold : public FishTankInput {
 public:
  static constexpr float kNoHold = std::numeric_limits<float>::max();

  // A press began outside any interface element.
  static inline sc::Event<FTInput_Hold&> IsStarting;
  // Every frame while the hold is the active gesture.
  static inline sc::Event<FTInput_Hold&> IsTriggered;
  // Every release, whether or not the hold became active.
  static inline sc::Event<FTInput_Hold&> IsEnding;

  FTInput_Hold(FishTankInputManager& manager, float deadZone)
      : FishTankInput(manager), m_HoldingDurationDeadZone(deadZone) {}

  float HoldingDurationDeadZone() const { return m_HoldingDurationDeadZone; }

  void ListenToDown() override;
  void ListenToContinuous() override;
  void ListenToUp() override;

 private:
  bool PointerOverInterface() const;
  float Now() const;

  float m_HoldingDurationDeadZone;
  float m_StartDownTime = kNoHold;
};

}  // namespace Kestrel::FishTank

#pragma once
// The bar of the level-complete screen: a pointer sweeps to and fro over a row of multiplier
// sections and tells the coin multiplier relay the value of every section it enters. The offer
// plays it from the start when the screen opens and stops it (speed 0) when the video is asked for.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace sc {
class RectTransform;
}

namespace Brindle::Gameplay {
class CoinMultiplierController;
}

namespace Brindle::UI {

class MultiplierBar : public sc::Behaviour {
 public:
  // --- scene layout ---
  sc::Ref<sc::RectTransform> pointer;  // a child of the bar, anchored at its left edge
  sc::Ref<Gameplay::CoinMultiplierController> coinMultiplier;
  std::vector<int> sections{2, 3, 5, 3, 2};  // left to right, equal widths
  float sweepSeconds = 1.2f;                 // one pass from edge to edge at speed 1

  // The pointer back at the left edge, sweeping at `speed`; its section is reported at once.
  void RunForward(float speed);
  void SetSpeed(float speed) { speed_ = speed; }

  // Where the pointer is, 0 (left edge) to 1 (right edge).
  float PointerPosition() const;
  // The section under a pointer position.
  int SectionAt(float position) const;

 protected:
  void OnUpdate() override;

 private:
  void placePointer();
  void reportSection();

  float phase_ = 0.0f;  // 0..2: out and back
  float speed_ = 0.0f;
  int reportedSection_ = -1;
};

}  // namespace Brindle::UI

#pragma once
// The player's assists, chosen in the settings and kept in the save store (all off until chosen):
//   hold-free pulling  a tap on the net in the water pulls it all the way back;
//   left-handed        the interface is mirrored, its buttons under the left thumb;
//   reduced motion     nothing on the screen shakes, and celebrations are shorter.
// Parts that behave differently read them when they act; the settings raise Changed after one of
// them is stored, for those that keep a layout.

#include "engine/core/Event.h"

namespace Brindle::Gameplay {

class AssistOptions {
 public:
  // How much of a celebration's hold is kept with reduced motion.
  static constexpr float kReducedCelebrationShare = 0.3f;

  static inline sc::Event<> Changed;

  static bool HoldFreePulling();
  static bool LeftHanded();
  static bool ReducedMotion();

  // A celebration's seconds as the player wants them: shortened with reduced motion.
  static float CelebrationSeconds(float seconds);
};

}  // namespace Brindle::Gameplay

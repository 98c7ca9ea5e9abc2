#pragma once
// The target record of one kind of catchable object in a level: how many the schools hold, how
// many to bring in, how its cell looks.

#include <string>

namespace Brindle::Gameplay {

struct FishCounterData {
  int amountOfAvailableFishToCatch = 0;
  int amount = 0;
  std::string icon;  // sprite name
  bool isRare = false;
  bool isLocked = false;
};

}  // namespace Brindle::Gameplay

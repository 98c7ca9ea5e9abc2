#pragma once
// One entry of a school's profile as the catch targets read it: which object the school carries,
// how many of the school it makes up and how many of it the level asks for.

#include <string>

namespace Brindle::Gameplay {

struct TargetSource {
  std::string name;  // the catchable object's name, the key of every catch table
  bool isRubbish = false;
  bool isRare = false;
  // False for a species the player may not see yet (experienced-fisher levels): a locked target.
  bool isVisible = true;
  int targetAmount = 0;
  float percentageFromFlockAmount = 0.0f;
  int fishesCount = 0;  // of the whole school
  std::string icon;
};

}  // namespace Brindle::Gameplay

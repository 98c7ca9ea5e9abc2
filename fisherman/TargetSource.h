#pragma once
// One entry of a school's profile as the catch targets read it: which object the school carries,
// how many fish of it the school holds and how many of it the level asks for.

#include <string>

namespace Brindle::Gameplay {

struct TargetSource {
  std::string name;  // the catchable object's name, the key of every catch table
  bool isRubbish = false;
  bool isRare = false;
  // False for a species the player may not see yet (experienced-fisher levels): a locked target.
  bool isVisible = true;
  int targetAmount = 0;
  // The fish of this kind the school actually holds, as it hands its fish out by the shares.
  int fishOfThisKind = 0;
  std::string icon;
};

}  // namespace Brindle::Gameplay

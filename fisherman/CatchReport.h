#pragma once
// What a net brought back, as the fisherman hands it to the tally once the net is home: every
// fish and piece of rubbish in the order the net picked them up, with what the tally shows of
// each, and where the fisherman stands. Energy barrels are not in it: the fisherman takes them
// out of the catch and offers their energy himself.

#include "engine/math/Types.h"

#include <string>
#include <vector>

namespace Brindle::Gameplay {

struct CaughtItem {
  std::string name;  // the catchable's name, a key of the level's catch book
  std::string icon;  // the sprite of its target or rubbish kind; empty when the level has neither
  bool isRubbish = false;
  bool isRare = false;
  int price = 0;
};

struct CatchReport {
  std::vector<CaughtItem> items;
  sc::Vec3 fishermanPosition{0.0f};  // in the world: where the icons leave from
};

}  // namespace Brindle::Gameplay

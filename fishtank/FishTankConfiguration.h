#pragma once
// A tank's population (species and how many fish of each) or a change of one (fish to add, or to
// remove when negative), in order.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestrel::FishTank {

class FishData;

class FishTankConfiguration {
 public:
  using Entry = std::pair<std::shared_ptr<FishData>, int>;

  std::vector<Entry> Configuration;

  // The change that turns this population into target: this population's counts negated, each
  // species of target replaced by (target's count + the negated one) at the back, in target's order.
  FishTankConfiguration ChangesToReach(const FishTankConfiguration& target) const;
  // "<species> > <count>\n" per entry.
  std::string ToString() const;
  // The count for that species, 0 when it has no entry.
  int CountOf(const FishData& species) const;
};

}  // namespace Kestrel::FishTank

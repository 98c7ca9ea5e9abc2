#pragma once
// The book of a level's catch: the fish targets and rubbish kinds its schools hold, and how many
// of each name were caught. It builds the targets from the schools' entries and judges, after
// every pull, whether the level is won, goes on or is lost for lack of energy. No world, no
// events: the fisherman reports what the verdict says.

#include "fisherman/CatchTable.h"
#include "fisherman/TargetSource.h"

#include <map>
#include <string>
#include <vector>

namespace Brindle::Gameplay {

class CatchBook {
 public:
  struct TargetRules {
    int loop = 0;      // the level loop iteration of ordinary targets
    int rareLoop = 0;  // that of rare ones (some funnels keep rare targets as designed)
    float loopMultiplier = 0.5f;
    // A kind that several schools carry asks for the first school's amount only, unless that was
    // nothing (the dynamic-control levels).
    bool firstSchoolSetsTheTarget = false;
  };

  enum class Outcome {
    GoOn,       // a target is open and another throw is possible, or a net still out will decide
    Won,        // every target met (a level needs one it can ask for: see AsksForNothing)
    Failed,     // a target is open, or the level asks for nothing, and the energy buys no other throw
    BonusOver,  // the same on a bonus level, which completes instead
  };

  struct Verdict {
    Outcome outcome = Outcome::GoOn;
    // Target positions to announce as unlocked, in order (a bonus level announces every one,
    // and a met one twice).
    std::vector<int> unlocked;
    bool anyOpen = false;  // the fisherman may throw again
  };

  // Fills the target and rubbish tables from the level's school entries, in order, and clears
  // the catch. Looped levels ask for more, never above 90 % (rounded up) of the fish of a kind.
  void build(const std::vector<TargetSource>& sources, const TargetRules& rules);
  void countCaught(const std::string& name) { ++caught_[name]; }

  // `netOut`: another net is thrown or in the water, and its own pull will be judged.
  Verdict judge(bool bonus, bool netOut, bool energyForAThrow) const;
  // No fish target, or only locked ones: nothing the player could catch to win. Such a level is
  // never won (a fault of its data, reported when it loads).
  bool AsksForNothing() const;

  CatchTable& targets() { return targets_; }
  const CatchTable& targets() const { return targets_; }
  CatchTable& rubbish() { return rubbish_; }
  const CatchTable& rubbish() const { return rubbish_; }
  std::map<std::string, int>& caught() { return caught_; }
  const std::map<std::string, int>& caught() const { return caught_; }

 private:
  void add(const TargetSource& source, const TargetRules& rules);

  CatchTable targets_;
  CatchTable rubbish_;
  std::map<std::string, int> caught_;
};

}  // namespace Brindle::Gameplay

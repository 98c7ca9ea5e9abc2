#include "fisherman/CatchBook.h"

#include <algorithm>
#include <cmath>

namespace Brindle::Gameplay {

namespace {

// Ninety percent of the fish of a kind, rounded up, in whole numbers so no float error tips it.
int ninetyPercentRoundedUp(int available) { return available <= 0 ? 0 : (available * 9 + 9) / 10; }

}  // namespace

void CatchBook::build(const std::vector<TargetSource>& sources, const TargetRules& rules) {
  targets_.clear();
  rubbish_.clear();
  caught_.clear();
  for (const TargetSource& source : sources) add(source, rules);
  for (auto& [name, record] : targets_.entries()) {
    const int loop = record.isRare ? rules.rareLoop : rules.loop;
    const int growth =
        static_cast<int>(std::ceil(rules.loopMultiplier * static_cast<float>(record.amount) * static_cast<float>(loop)));
    record.amount = std::clamp(record.amount + growth, 0, ninetyPercentRoundedUp(record.amountOfAvailableFishToCatch));
  }
}

void CatchBook::add(const TargetSource& source, const TargetRules& rules) {
  const int available = source.fishOfThisKind;
  if (source.isRubbish) {
    if (!rubbish_.contains(source.name))
      rubbish_.add(source.name, {0, source.targetAmount, source.icon, source.isRare, false});
  } else if (!source.isVisible) {
    targets_.add(source.name, {available, 0, source.icon, false, true});
  } else if (FishCounterData* existing = targets_.find(source.name)) {
    if (!(rules.firstSchoolSetsTheTarget && existing->amount > 0)) {
      existing->amount += source.targetAmount;
      existing->amountOfAvailableFishToCatch += available;
    }
  } else {
    targets_.add(source.name, {available, source.targetAmount, source.icon, source.isRare, false});
  }
}

CatchBook::Verdict CatchBook::judge(bool bonus, bool netOut, bool energyForAThrow) const {
  Verdict verdict;
  const auto& entries = targets_.entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& [name, record] = entries[i];
    const int position = static_cast<int>(i);
    if (bonus) verdict.unlocked.push_back(position);
    const auto caught = caught_.find(name);
    const bool everCaught = caught != caught_.end();
    // A locked kind never caught counts as met without being announced.
    const bool open = everCaught ? record.amount - caught->second > 0 : (record.amount > 0 || !record.isLocked);
    if (open) {
      verdict.anyOpen = true;
      continue;
    }
    if (everCaught && caught->second >= record.amount) verdict.unlocked.push_back(position);
  }
  // A level that asks for nothing cannot be won by pulling in an empty net: it plays on until
  // its energy is spent.
  if (AsksForNothing()) verdict.anyOpen = true;
  if (!verdict.anyOpen)
    verdict.outcome = Outcome::Won;
  else if (netOut || energyForAThrow)
    verdict.outcome = Outcome::GoOn;
  else
    verdict.outcome = bonus ? Outcome::BonusOver : Outcome::Failed;
  return verdict;
}

bool CatchBook::AsksForNothing() const {
  return std::none_of(targets_.entries().begin(), targets_.entries().end(),
                      [](const auto& entry) { return !entry.second.isLocked; });
}

}  // namespace Brindle::Gameplay

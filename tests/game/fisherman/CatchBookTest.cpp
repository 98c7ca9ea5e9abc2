// The catch book on its own: targets built from school entries and the verdict after a pull.

#include "fisherman/CatchBook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::CatchBook;
using Brindle::Gameplay::TargetSource;
using Outcome = CatchBook::Outcome;

// The default of 20 fish stands well above the targets asked for here, so the amount in the water
// does not limit them.
TargetSource kind(const std::string& name, int target, int fishOfTheKind = 20) {
  TargetSource source;
  source.name = name;
  source.targetAmount = target;
  source.fishOfThisKind = fishOfTheKind;
  return source;
}

// Locked means not visible, with a target of 0. Such a kind counts as met beside a real target
// even when never caught, but on its own it gives nothing to win by.
TargetSource locked(const std::string& name) {
  TargetSource source = kind(name, 0);
  source.isVisible = false;
  return source;
}

TEST(CatchBookTest, TheVerdictAfterAPull) {
  struct Case {
    const char* what;
    std::vector<TargetSource> targets;
    std::vector<std::pair<std::string, int>> caught;
    bool bonus;
    // A net still out holds back the failure: one short without energy is Failed, but GoOn while
    // that net may yet bring the missing fish.
    bool netOut;
    // Matters only while the level is not won; met targets win with no energy left.
    bool energyForAThrow;
    Outcome outcome;
    // Positions of the told targets in the order they were built. A bonus level tells every target
    // and a met one once more, so Cod met and Eel open give 0, 0, 1.
    std::vector<int> unlocked;
  };
  const Case cases[] = {
      {"every target met", {kind("Cod", 2), kind("Eel", 1)}, {{"Cod", 2}, {"Eel", 3}}, false, false, false, Outcome::Won, {0, 1}},
      {"no targets at all: never won by an empty pull", {}, {}, false, false, true, Outcome::GoOn, {}},
      {"no targets at all, out of energy", {}, {}, false, false, false, Outcome::Failed, {}},
      {"only a locked kind, never caught: nothing to win by", {locked("Koi")}, {}, false, false, true, Outcome::GoOn, {}},
      {"a locked kind beside a real target counts as met", {locked("Koi"), kind("Cod", 1)}, {{"Cod", 1}}, false, false,
       false, Outcome::Won, {1}},
      {"a locked kind once caught is met and told", {locked("Koi"), kind("Cod", 1)}, {{"Koi", 1}, {"Cod", 1}}, false,
       false, false, Outcome::Won, {0, 1}},
      {"one short, energy left", {kind("Cod", 3)}, {{"Cod", 2}}, false, false, true, Outcome::GoOn, {}},
      {"one short, no energy", {kind("Cod", 3)}, {{"Cod", 2}}, false, false, false, Outcome::Failed, {}},
      {"one short, no energy, a net still out", {kind("Cod", 3)}, {{"Cod", 2}}, false, true, false, Outcome::GoOn, {}},
      {"a bonus level out of energy", {kind("Cod", 3)}, {}, true, false, false, Outcome::BonusOver, {0}},
      {"a bonus level tells every target, a met one twice", {kind("Cod", 1), kind("Eel", 2)}, {{"Cod", 1}}, true, false,
       true, Outcome::GoOn, {0, 0, 1}},
      {"a target of nothing is open until one is caught", {kind("Cod", 0)}, {}, false, false, true, Outcome::GoOn, {}},
      {"a target of nothing met by one", {kind("Cod", 0)}, {{"Cod", 1}}, false, false, false, Outcome::Won, {0}},
      {"met targets are told while another is open", {kind("Cod", 1), kind("Eel", 2), kind("Ray", 1)},
       {{"Cod", 1}, {"Ray", 4}}, false, false, true, Outcome::GoOn, {0, 2}},
  };
  for (const Case& c : cases) {
    // A new book for each row, so no count carries over to the next verdict.
    CatchBook book;
    book.build(c.targets, {});
    for (const auto& [name, count] : c.caught)
      for (int i = 0; i < count; ++i) book.countCaught(name);
    const CatchBook::Verdict verdict = book.judge(c.bonus, c.netOut, c.energyForAThrow);
    EXPECT_EQ(verdict.outcome, c.outcome) << c.what;
    EXPECT_EQ(verdict.unlocked, c.unlocked) << c.what;
    // Something counts as open in every case but a win, even in a book without targets or with
    // only a locked kind.
    EXPECT_EQ(verdict.anyOpen, c.outcome != Outcome::Won) << c.what;
  }
}

// Cod asks for 2 and 3 in two schools of 10: summed that is 5 of 20, but 2 of 10 when the first
// school decides. Eel starts with 0, which does not count as a decision, so the later 1 stands
// under both rules.
TEST(CatchBookTest, AKindInSeveralSchoolsAddsUpUnlessTheFirstSchoolSetsTheTarget) {
  const std::vector<TargetSource> schools{kind("Cod", 2, 10), kind("Cod", 3, 10), kind("Eel", 0, 10), kind("Eel", 1, 10)};
  for (const bool firstSets : {false, true}) {
    CatchBook book;
    CatchBook::TargetRules rules;
    rules.firstSchoolSetsTheTarget = firstSets;
    book.build(schools, rules);
    EXPECT_EQ(book.targets().find("Cod")->amount, firstSets ? 2 : 5);
    EXPECT_EQ(book.targets().find("Cod")->amountOfAvailableFishToCatch, firstSets ? 10 : 20);
    EXPECT_EQ(book.targets().find("Eel")->amount, 1) << "a first target of nothing does not hold";
  }
}

TEST(CatchBookTest, RareTargetsGrowWithTheirOwnLoop) {
  TargetSource rare = kind("Tuna", 4);
  rare.isRare = true;
  CatchBook book;
  CatchBook::TargetRules rules;
  // Loop 1 adds half of 4, so Cod goes to 6. The rare Tuna goes by rareLoop, which is 0, and stays
  // at 4.
  rules.loop = 1;
  rules.rareLoop = 0;
  book.build({rare, kind("Cod", 4)}, rules);
  EXPECT_EQ(book.targets().find("Tuna")->amount, 4);
  EXPECT_EQ(book.targets().find("Cod")->amount, 6);
}

}  // namespace

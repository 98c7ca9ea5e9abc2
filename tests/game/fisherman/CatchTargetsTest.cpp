/*
 * Checks how BuildTargets turns school entries into the target and rubbish tables, and what
 * CheckWinCondition decides from those targets and the catches. A test creates a fisherman, sets
 * the level number in GameController's statics and only then builds the targets, because the
 * amounts depend on that number. Catches are written straight into CatchedFishes, so no net has to
 * be thrown. The outcome is read from the tables or from the fixture's records of completions,
 * failures, saves, interstitials and told targets.
 */
#include "tests/game/fisherman/FishermanFixture.h"

#include "fisherman/TargetSource.h"

namespace fisher_test {
namespace {

using Brindle::Gameplay::TargetSource;

// The icon is made from the name, so a test can tell that the record kept the icon of its own
// entry.
TargetSource fish(std::string name, int target, int fishOfTheKind, bool rare = false) {
  TargetSource s;
  s.name = std::move(name);
  s.targetAmount = target;
  s.fishOfThisKind = fishOfTheKind;
  s.isRare = rare;
  s.icon = "Icon_" + s.name;
  return s;
}

class CatchTargetsTest : public FishermanFixture {
 protected:
  // Three templates after one tutorial level: level number 4 is the first of loop iteration 1.
  void playLevelNumber(int number) {
    // The cases below put level 4 in loop 1 and level 6 in loop 2, so with this set a loop is no
    // longer than two levels.
    GameController::_levelSet = {"A", "B", "C"};
    GameController::NumberOfTutorialLevels = 1;
    GameController::_currentUILevel = number;
  }
};

// The amount grows by half the target for each loop, rounded up, and is then held to ninety
// percent of the fish, also rounded up. Level 4 with a target of 4 among 5 fish grows to 6 and
// comes back to 5.
TEST_F(CatchTargetsTest, LoopedLevelsAskForMoreButNeverAboveNinetyPercentOfTheKind) {
  struct Case {
    int level;
    int target;
    int fishOfTheKind;
    int expected;
  };
  const Case cases[] = {
      {1, 4, 20, 4},    // first pass: as designed
      {4, 4, 20, 6},    // loop 1: 4 + ceil(0.5 * 4 * 1)
      {6, 4, 20, 8},    // loop 2: 4 + ceil(0.5 * 4 * 2)
      {4, 4, 5, 5},     // capped at ceil(4.5)
      {1, 12, 10, 9},   // the cap holds on the first pass too
      {4, 3, 20, 5},    // ceil(1.5) = 2
      {1, 4, 0, 0},     // nothing of the kind in the water
  };
  for (const Case& c : cases) {
    PlayerController& fisherman = createFisherman();
    playLevelNumber(c.level);
    fisherman.BuildTargets({fish("Cod", c.target, c.fishOfTheKind)});
    const auto* record = fisherman.TargetFishes().find("Cod");
    // The record must exist even when no fish of the kind is in the water; its amount is then 0.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->amount, c.expected) << "level " << c.level << " target " << c.target << " of " << c.fishOfTheKind;
  }
}

TEST_F(CatchTargetsTest, EntriesOfOneKindAddUpInFirstSeenOrderAndRubbishIsKeptApart) {
  PlayerController& fisherman = createFisherman();
  playLevelNumber(1);
  TargetSource bottle = fish("Bottle", 2, 10);
  bottle.isRubbish = true;
  TargetSource secondBottle = bottle;
  // With 7 against the first 2, the check below can tell the first entry being kept (2) from a sum
  // (9) or an overwrite (7).
  secondBottle.targetAmount = 7;
  fisherman.BuildTargets({fish("Cod", 2, 10), bottle, fish("Tuna", 1, 2, true), fish("Cod", 3, 10), secondBottle});
  const auto& targets = fisherman.TargetFishes().entries();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].first, "Cod");
  EXPECT_EQ(targets[0].second.amount, 5);
  // Both Cod schools count, 10 and 10, just as their targets 2 and 3 give 5. Cod keeps the first
  // place although its second entry comes after Tuna.
  EXPECT_EQ(targets[0].second.amountOfAvailableFishToCatch, 20);
  EXPECT_EQ(targets[1].first, "Tuna");
  EXPECT_EQ(targets[1].second.amountOfAvailableFishToCatch, 2);
  EXPECT_TRUE(targets[1].second.isRare);
  EXPECT_EQ(targets[1].second.icon, "Icon_Tuna");
  ASSERT_EQ(fisherman.RubbishData().size(), 1u);
  // Rubbish does not add up as fish do: the amount of the first Bottle entry stands.
  EXPECT_EQ(fisherman.RubbishData().find("Bottle")->amount, 2);
  EXPECT_FALSE(fisherman.TargetFishes().contains("Bottle"));
}

// Level 4 is in loop 1, so the common Cod grows from 4 to 6 while the rare Tuna stays at 4.
TEST_F(CatchTargetsTest, OnTheAlternativeFunnelARareTargetKeepsItsAmountOnLoops) {
  Brindle::Gameplay::RemoteConfigLoader::AltFunnelConfig.IsEnabled = true;
  PlayerController& fisherman = createFisherman();
  playLevelNumber(4);
  fisherman.BuildTargets({fish("Tuna", 4, 20, true), fish("Cod", 4, 20)});
  EXPECT_EQ(fisherman.TargetFishes().find("Tuna")->amount, 4);
  EXPECT_EQ(fisherman.TargetFishes().find("Cod")->amount, 6);
}

TEST_F(CatchTargetsTest, ALevelLoadClearsTheTablesOfThePreviousLevel) {
  PlayerController& fisherman = createFisherman();
  playLevelNumber(1);
  fisherman.BuildTargets({fish("Cod", 2, 20)});
  fisherman.CatchedFishes()["Cod"] = 2;
  // The event alone has to empty both tables. A leftover count of 2 Cod would already meet a
  // target of 2 Cod in the next level.
  GameController::OnLevelLoaded.raise(0);
  EXPECT_TRUE(fisherman.TargetFishes().empty());
  EXPECT_TRUE(fisherman.CatchedFishes().empty());
}

// Adds nothing to its base; it gives the win checks a suite name of their own and keeps
// playLevelNumber within reach.
class WinCheckTest : public CatchTargetsTest {};

TEST_F(WinCheckTest, OnLevelOneMeetingEveryTargetCompletesWithoutAnInterstitial) {
  PlayerController& fisherman = createFisherman();
  enterLevel();
  playLevelNumber(1);
  fisherman.BuildTargets({fish("Cod", 2, 20), fish("Tuna", 1, 20)});
  // Enough for a throw, so the first check, with Tuna still open, does not end the attempt.
  fisherman.currentEnergy(10.0f);
  fisherman.CatchedFishes()["Cod"] = 2;
  fisherman.CheckWinCondition();
  EXPECT_EQ(completes, 0);
  // 3 against a target of 1: catching more than asked still meets the target.
  fisherman.CatchedFishes()["Tuna"] = 3;
  fisherman.CheckWinCondition();
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(interstitials.empty());
  EXPECT_EQ(saves, 0);
}

// From level 2 on the win has two steps: the check saves and asks for the interstitial, and the
// level completes only when OnInterstitialCompleted is raised.
TEST_F(WinCheckTest, LaterLevelsStoreAndShowTheInterstitialBeforeCompleting) {
  PlayerController& fisherman = createFisherman();
  enterLevel();
  playLevelNumber(2);
  fisherman.BuildTargets({fish("Cod", 1, 20)});
  fisherman.CatchedFishes()["Cod"] = 1;
  fisherman.CheckWinCondition();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(interstitials, std::vector<std::string>{"End of level"});
  EXPECT_EQ(completes, 0);
  Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
  EXPECT_EQ(completes, 1);
  // The wait ends with the first completion; a further interstitial must not complete a level
  // again.
  Kestrel::Distribution::PylonHandler::OnInterstitialCompleted.raise();
  EXPECT_EQ(completes, 1);
}

// Only the level instance whose start was heard is judged: one loaded but not started yet, or a
// check left over from the instance before (a restart loads a new one), changes nothing.
TEST_F(WinCheckTest, AWinCheckJudgesOnlyTheStartedLevelThatIsLoaded) {
  PlayerController& fisherman = createFisherman();
  // On level 2 a win shows as a request for an interstitial, so an empty list below means that no
  // win was acted on.
  playLevelNumber(2);
  // Puts a new LevelData instance in place with its one target already met, so only the missing
  // start can hold back the verdict.
  const auto loadMetLevel = [&] {
    GameController::_thisLevel = world.createObject("Level").addComponent<Brindle::Gameplay::LevelData>();
    fisherman.BuildTargets({fish("Cod", 1, 20)});
    fisherman.CatchedFishes()["Cod"] = 1;
  };
  loadMetLevel();
  fisherman.CheckWinCondition();  // loaded, never started
  GameController::OnLevelStarted.raise();
  loadMetLevel();  // restarted: a new instance, not started yet
  fisherman.CheckWinCondition();
  // Completing directly is held back in the same way as the check.
  fisherman.CompleteLevel();
  EXPECT_TRUE(interstitials.empty());
  EXPECT_EQ(completes, 0);
  // Targets and catches are unchanged since the last check; hearing the start of this instance is
  // what makes the same check count.
  GameController::OnLevelStarted.raise();
  fisherman.CheckWinCondition();
  EXPECT_EQ(interstitials, std::vector<std::string>{"End of level"});
}

TEST_F(WinCheckTest, TargetsOpenOrMetByCountAndLock) {
  struct Case {
    const char* what;
    int target;
    bool locked;
    int caught;  // -1: never caught
    bool complete;
  };
  const Case cases[] = {
      {"locked and never caught: the level asks for nothing to win by", 0, true, -1, false},
      {"zero target never caught", 0, false, -1, false},
      {"zero target caught once", 0, false, 1, true},
      {"one short", 3, false, 2, false},
  };
  for (const Case& c : cases) {
    // The fixture's counters live through the whole loop, so each row starts them from zero.
    completes = fails = 0;
    PlayerController& fisherman = createFisherman();
    enterLevel();
    playLevelNumber(1);
    TargetSource source = fish("Cod", c.target, 20);
    source.isVisible = !c.locked;
    fisherman.BuildTargets({source});
    fisherman.currentEnergy(10.0f);
    // A count of -1 writes no entry at all, which is the state of a kind that was never caught.
    if (c.caught >= 0) fisherman.CatchedFishes()["Cod"] = c.caught;
    fisherman.CheckWinCondition();
    EXPECT_EQ(completes, c.complete ? 1 : 0) << c.what;
    EXPECT_EQ(fails, 0) << c.what;
  }
}

TEST_F(WinCheckTest, MetTargetsAreReportedAndAnOpenOneReleasesTheInput) {
  PlayerController& fisherman = createFisherman();
  enterLevel();
  playLevelNumber(1);
  fisherman.BuildTargets({fish("Cod", 1, 20), fish("Tuna", 2, 20), fish("Eel", 1, 20)});
  fisherman.currentEnergy(10.0f);
  fisherman.CatchedFishes()["Cod"] = 1;
  fisherman.CatchedFishes()["Eel"] = 4;
  // Blocked beforehand so the release can be seen: with Tuna open the level goes on, and the
  // fisherman must be able to throw again.
  fisherman.isBlockedInput = true;
  fisherman.CheckWinCondition();
  EXPECT_EQ(unlocked, (std::vector<int>{0, 2}));
  EXPECT_FALSE(fisherman.isBlockedInput);
}

// Nothing has been caught, yet both targets are told, and the second check tells them again
// because none is remembered as told.
TEST_F(WinCheckTest, OnABonusLevelEveryCheckReportsEveryTarget) {
  PlayerController& fisherman = createFisherman();
  enterLevel(true);
  playLevelNumber(1);
  fisherman.BuildTargets({fish("Cod", 1, 20), fish("Tuna", 2, 20)});
  fisherman.currentEnergy(10.0f);
  fisherman.CheckWinCondition();
  fisherman.CheckWinCondition();
  EXPECT_EQ(unlocked, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(WinCheckTest, AnOpenTargetWithoutEnergyForAThrowEndsTheAttempt) {
  for (bool bonus : {false, true}) {
    completes = fails = 0;
    PlayerController& fisherman = createFisherman();
    enterLevel(bonus);
    playLevelNumber(1);
    fisherman.BuildTargets({fish("Cod", 3, 20)});
    // One unit does not pay for a throw. With 3 Cod still open, a normal level fails, while a
    // bonus level out of energy counts as completed.
    fisherman.currentEnergy(1.0f);
    fisherman.CheckWinCondition();
    EXPECT_EQ(fails, bonus ? 0 : 1) << "bonus " << bonus;
    EXPECT_EQ(completes, bonus ? 1 : 0) << "bonus " << bonus;
  }
}

}  // namespace
}  // namespace fisher_test

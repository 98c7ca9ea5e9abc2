/*
 * Checks two plain rules of fishing without running a world: whether a net may hold a target, and
 * whether the starting values of the player load. The first calls a static function with a table
 * of inputs, the second reads the shipped assets and then an empty database, collecting faults in
 * a list.
 */
#include "fisherman/InitialPlayerDataScriptableObject.h"
#include "fisherman/NetTransformController.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Brindle::Gameplay::NetTransformController;

// A level equal to the requirement is enough, 2.5 at level 2 is not. In idle arcade 5 is held at
// level 0 though 3 is not. A discoverable fish still undiscovered is refused even at level 4 with
// requirement 0; either flag alone refuses nothing.
TEST(NetCatchRuleTest, TheNetHoldsWhatItsLevelReachesAndWhatHasBeenDiscovered) {
  struct Case {
    float required;
    int netLevel;
    bool idleArcade;
    bool discoverable;
    bool undiscovered;
    bool held;
  };
  const Case cases[] = {
      {2.0f, 2, false, false, false, true},   {2.5f, 2, false, false, false, false},
      {5.0f, 0, true, false, false, true},    {3.0f, 0, true, false, false, false},
      {3.0f, 3, true, false, false, true},    {0.0f, 4, false, true, true, false},
      {0.0f, 4, false, true, false, true},    {0.0f, 4, false, false, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NetTransformController::CanHold(c.required, c.netLevel, c.idleArcade, c.discoverable, c.undiscovered),
              c.held)
        << c.required << " at net level " << c.netLevel << (c.idleArcade ? " idle arcade" : "");
}

TEST(InitialPlayerDataTest, TheShippedBaseValuesReadCleanlyAndAMissingBaseValueIsReported) {
  sc::AssetDatabase shipped;
  shipped.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
  std::vector<sc::AssetProblem> problems;
  const auto data = Brindle::Data::InitialPlayerDataScriptableObject::Load(shipped, problems);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front().describe());
  EXPECT_GT(data.InitialRopeLength(), 0.0f);
  EXPECT_FLOAT_EQ(data.DragSpeedPerKgOfFish.evaluate(1.0f), 1.0f);

  sc::AssetDatabase empty;
  problems.clear();
  Brindle::Data::validateInitialPlayerData(empty, problems);
  // The count is asserted first because the next line indexes the list.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].describe().find("missing"), std::string::npos);
}

}  // namespace

// A whole headless run: a won level opens the level-complete offer; its video multiplies the
// level's money and its next-level button loads the next level.

#include "app/GameApp.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "fisherman/PlayerController.h"
#include "goals/RV_CohortLevelCompleteController.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::PlayerController;
using Brindle::Gameplay::RemoteConfigLoader;
using Brindle::UI::RV_CohortLevelCompleteController;

// Throw, pull the net back (level number 1 without targets is won when it is back), then answer
// the offer: the video once the screen is up, the next-level button once the video has paid.
constexpr const char* kWinAndMoveOn = R"({"t":2.0,"down":[270,300]}
{"t":2.1,"move":[270,700]}
{"t":2.6,"up":true}
{"t":4.5,"down":[270,400]}
{"t":11.0,"up":true}
{"t":13.0,"tap":"LevelCompleteVideoButton"}
{"t":16.0,"tap":"LevelCompleteNextButton"}
)";

// Filled by the event handlers during the run and by two reads after it, then checked once the app
// has been destroyed.
struct OfferRun {
  int completes = 0;
  // Read when the coin multiply event fires, which is later than the win itself: the video is
  // tapped at 13.0 seconds.
  bool screenShownAtWin = false;
  int multiplied = 0;
  std::vector<int> levelsLoaded;
  int uiLevelAtEnd = 0;
  int secondLevelIndex = -1;
};

class LevelCompleteOfferScenarioTest : public sc::test::FreshStaticState {};

TEST_F(LevelCompleteOfferScenarioTest, AWonLevelOffersTheMultiplierAndTheNextButtonLoadsTheNextLevel) {
  sc::test::TempDirectory folder;
  sc::LaunchOptions options;
  options.headless = true;
  // The last tap comes at 16.0 seconds, which leaves two seconds for the next level to load.
  options.seconds = 18.0;
  options.saveDir = (folder.path() / "save").string();
  options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
  options.scriptFile = folder.write("script.jsonl", kWinAndMoveOn);

  // Lives outside the block below because the handlers write to it by reference and the checks
  // read it after the app is gone.
  OfferRun run;
  {
    sc::log::Capture log;
    // Declared before the app and so destroyed after it. The scoped connections then drop the
    // handlers from the static events, before the results they refer to go away.
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      connections.emplace_back(GameController::OnLevelStarted.subscribe([] {
        // Gives level number 1 a target of one cod and records one cod as already caught, so the
        // win does not depend on what the throw brings up. The level number check leaves the next
        // level with its own targets.
        if (PlayerController* fisherman = PlayerController::Instance(); fisherman && GameController::_currentUILevel == 1) {
          Brindle::Gameplay::TargetSource cod;
          cod.name = "Cod";
          cod.targetAmount = 1;
          cod.fishOfThisKind = 10;
          fisherman->BuildTargets({cod});
          fisherman->CatchedFishes()["Cod"] = 1;
        }
      }));
      connections.emplace_back(GameController::OnLevelLoaded.subscribe([&run](int index) { run.levelsLoaded.push_back(index); }));
      connections.emplace_back(GameController::OnLevelComplete.subscribe([&run] { ++run.completes; }));
      connections.emplace_back(RV_CohortLevelCompleteController::OnCoinMultiply.subscribe([&run, &world] {
        ++run.multiplied;
        run.screenShownAtWin = world.findObject("LevelCompleteScreen") != nullptr;
      }));
    });
    EXPECT_EQ(app.run(), 0);
    // The level number is static, so it can still be read when run has returned.
    run.uiLevelAtEnd = GameController::_currentUILevel;
    // The load event reports a level index, not the number the player sees, so the expected index
    // for level number 2 is worked out by the game's own calculation.
    run.secondLevelIndex = GameController::CalculateLevelId(2);
  }

  EXPECT_EQ(run.completes, 1);
  EXPECT_TRUE(run.screenShownAtWin);
  EXPECT_EQ(run.multiplied, 1);
  EXPECT_EQ(run.uiLevelAtEnd, 2);
  // One load for the first level and one for the next-level button. The assertion also guards
  // back(), which must not be called on an empty vector.
  ASSERT_EQ(run.levelsLoaded.size(), 2u);
  EXPECT_EQ(run.levelsLoaded.back(), run.secondLevelIndex);
}

}  // namespace

// The built-in player through the real program: `shoalcast --headless --autoplay --seconds S` on a
// fresh save folder plays level after level through the screens and offers, and the store keeps
// every level it won. An hour of play runs the built program in a process of its own, as a user
// starts it.

#include "app/Program.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "engine/core/Log.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;

struct AutoplayRun {
  int exitCode = -1;
  std::vector<std::string> log;
  nlohmann::json prefs;

  bool logs(const std::string& fragment) const {
    for (const std::string& line : log)
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }
  // The level numbers of the "Autoplay: level N won, ..." lines, in order.
  std::vector<int> levelsWon() const {
    static const std::regex won(R"(^Autoplay: level (\d+) won, \d+ throws, money \d+$)");
    std::vector<int> numbers;
    std::smatch match;
    for (const std::string& line : log)
      if (std::regex_match(line, match, won)) numbers.push_back(std::stoi(match[1]));
    return numbers;
  }
  // The most attempts any one level took before it was won (or before the run ended).
  int mostAttemptsAtOneLevel() const {
    static const std::regex result(R"(^Autoplay: level (\d+) (won|failed), )");
    std::map<int, int> attempts;
    std::smatch match;
    for (const std::string& line : log)
      if (std::regex_search(line, match, result)) ++attempts[std::stoi(match[1])];
    int most = 0;
    for (const auto& [level, count] : attempts) most = std::max(most, count);
    return most;
  }
};

class AutoplayScenarioTest : public sc::test::FreshStaticState {
 protected:
  // A services profile shipped under assets/services.
  static std::string shippedProfile(const char* name) {
    return (std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets" / "services" / name).string();
  }

  AutoplayRun play(double seconds, const std::string& saveFolder, const std::string& services = "") {
    AutoplayRun run;
    {
      sc::log::Capture log;
      std::ostringstream out, errors;
      std::vector<std::string> arguments{"--headless", "--autoplay", "--seconds", std::to_string(seconds), "--save-dir",
                                         (folder.path() / saveFolder).string()};
      if (!services.empty()) arguments.insert(arguments.end(), {"--services", services});
      run.exitCode = sc::Program::run(arguments, out, errors);
      run.log = log.lines();
    }
    run.prefs = storeOf(saveFolder);
    return run;
  }

  AutoplayRun playInItsOwnProcess(double seconds, const std::string& saveFolder,
                                  std::vector<std::string> moreArguments = {}) {
    std::vector<std::string> arguments{"--headless", "--autoplay", "--seconds", std::to_string(seconds), "--save-dir",
                                       (folder.path() / saveFolder).string()};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    sc::app_test::ChildProgram game(arguments, sc::app_test::quietEnvironment(folder.path()));
    AutoplayRun run;
    run.exitCode = game.finish();
    std::istringstream output(game.output);
    for (std::string line; std::getline(output, line);) run.log.push_back(line);
    run.prefs = storeOf(saveFolder);
    return run;
  }

  nlohmann::json storeOf(const std::string& saveFolder) {
    std::ostringstream out, errors;
    sc::Program::run({"prefs", "--save-dir", (folder.path() / saveFolder).string()}, out, errors);
    return nlohmann::json::parse(out.str(), nullptr, false);
  }

  // Every level number won is 1, 2, 3, ... in turn, the store is at the next one (or still at the
  // last one won when the run ended on its level-complete screen), and its completion records hold
  // each level left after a win as completed.
  static void expectProgressKept(const AutoplayRun& run, int atLeast) {
    std::vector<int> won = run.levelsWon();
    ASSERT_GE(static_cast<int>(won.size()), atLeast);
    for (std::size_t i = 0; i < won.size(); ++i) EXPECT_EQ(won[i], static_cast<int>(i) + 1);
    ASSERT_TRUE(run.prefs.is_object());
    const int levelNumber = run.prefs.value("Level_UI_No", 0);
    if (levelNumber == static_cast<int>(won.size())) won.pop_back();
    EXPECT_EQ(levelNumber, static_cast<int>(won.size()) + 1);
    const nlohmann::json stage =
        nlohmann::json::parse(run.prefs.value("CurrentStageCompletionData", std::string()), nullptr, false);
    ASSERT_TRUE(stage.contains("stageLevelsCompletionData")) << run.prefs.dump();
    std::vector<int> completed;
    for (const nlohmann::json& record : stage["stageLevelsCompletionData"])
      if (record.value("isCompleted", false)) completed.push_back(record.value("levelId", 0));
    EXPECT_EQ(completed, won);
  }

  sc::test::TempDirectory folder;
};

TEST_F(AutoplayScenarioTest, TenMinutesOfPlayWinLevelsInTurnAndAnswerBothOffers) {
  const AutoplayRun run = play(600.0, "save");
  EXPECT_EQ(run.exitCode, 0);
  expectProgressKept(run, 6);
  EXPECT_TRUE(run.logs("Autoplay: level-complete offer answered: watched the video"));
  EXPECT_TRUE(run.logs("Autoplay: level-complete offer answered: skipped"));
  EXPECT_TRUE(run.logs("Autoplay: out-of-energy panel answered: "));
  EXPECT_TRUE(run.logs("Autoplay: bought "));
}

// With the saga map every level after the tutorial is chosen on the map: the player sails to
// each island in turn, and past each stage's arrow once its bonus level is won. Stages 3 to 7
// and 8 to 12 are played through, and the next begun.
TEST_F(AutoplayScenarioTest, WithTheSagaMapItSailsThroughTwoWholeStages) {
  const AutoplayRun run =
      play(720.0, "save", (std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets/services/saga-map.json").string());
  EXPECT_EQ(run.exitCode, 0);
  expectProgressKept(run, 12);
  for (int level = 4; level <= 12; ++level) {
    const std::string sailed = "Autoplay: sailed to the island of level " + std::to_string(level);
    EXPECT_NE(std::find(run.log.begin(), run.log.end(), sailed), run.log.end()) << sailed;
  }
  EXPECT_TRUE(run.logs("Autoplay: sailing for the next stage past level 7"));
  EXPECT_TRUE(run.logs("Autoplay: sailing for the next stage past level 12"));
  EXPECT_FALSE(run.logs("nothing on screen"));
}

// An hour of game time (about four minutes) with the fish tank, its happiness and the shop on: the
// later levels loop with growing targets, and the player keeps winning them after buying upgrades,
// between levels visiting the tank to put in the species it caught and to pet its fish, and taking
// each skin as it unlocks; no level holds it up for long.
TEST_F(AutoplayScenarioTest, AnHourOfPlayWithTheFishTankKeepsWinningLevels) {
  const std::filesystem::path services = folder.path() / "tank-services.json";
  std::ofstream(services) << R"({"remoteConfig": {"FishTankConfig": {"IsEnabled": true}, "HappinessConfig": {"IsEnabled": true}, )"
                             R"("ShopConfig": {"IsEnabled": true}}})";
  // The wall clock runs with the game's time, so the fish get hungry during the hour.
  const AutoplayRun run =
      playInItsOwnProcess(3600.0, "save", {"--services", services.string(), "--now", "2026-12-31T10:00:00Z"});
  EXPECT_EQ(run.exitCode, 0);
  expectProgressKept(run, 40);
  EXPECT_LE(run.mostAttemptsAtOneLevel(), 12);
  EXPECT_TRUE(run.logs("Autoplay: out-of-energy panel answered: "));
  EXPECT_TRUE(run.logs("Autoplay: level-complete offer answered: "));
  EXPECT_TRUE(run.logs("Autoplay: put the "));
  EXPECT_TRUE(run.logs("Autoplay: raised the fish tank's capacity to "));
  EXPECT_TRUE(run.logs("Autoplay: petted a fish in the tank (0 pets left)"));
  EXPECT_FALSE(run.logs("Autoplay: a hold in the tank petted no fish"));
  EXPECT_TRUE(run.logs("Autoplay: fed the fish in the tank"));
  EXPECT_EQ(run.prefs.value("ENTERED_FISH_TANK", 0), 1);
  EXPECT_GE(run.prefs.value("UpgradeLevelKey", 1), 3);
  EXPECT_TRUE(run.logs("Autoplay: opened the changing room"));
  // Skins of levels 4 to 35 come within the forty levels, each claimed by the popup's video.
  for (int skin = 1; skin <= 6; ++skin)
    EXPECT_EQ(run.prefs.value("BOUGHT_SKIN_" + std::to_string(skin), 0), 1) << skin;
}

// The experienced fisher's profile, as shipped: an hour of generated levels, each won by catching
// its targets, climbs the fisher's level track, whose rewards bring new species and a new place.
TEST_F(AutoplayScenarioTest, AnHourAsTheExperiencedFisherClimbsTheFisherLevelsAndDiscovers) {
  const AutoplayRun run = playInItsOwnProcess(
      3600.0, "save", {"--services", std::string(SHOALCAST_SOURCE_DIR) + "/assets/services/experienced-fisher.json"});
  EXPECT_EQ(run.exitCode, 0);
  expectProgressKept(run, 20);
  EXPECT_FALSE(run.logs("asks for no fish")) << "every generated level has targets to catch";
  EXPECT_TRUE(run.logs("Autoplay: fisher progress popup answered: a free level by video"));
  ASSERT_TRUE(run.prefs.is_object());
  EXPECT_GE(run.prefs.value("FISHER_UPGRADE", 0), 10);
  // Sardine, Anchovy and Mackerel are seen from the start; the rewards showed more.
  int discovered = 0;
  for (const auto& [key, value] : run.prefs.items()) {
    if (key.ends_with("SaveKey") && value.is_string() && value.get<std::string>().find("\"IsVisibleInGame\":true") != std::string::npos &&
        key != "SardineSaveKey" && key != "AnchovySaveKey" && key != "MackerelSaveKey")
      ++discovered;
  }
  EXPECT_GE(discovered, 5) << run.prefs.dump();
  EXPECT_GE(run.prefs.value("NbPlacesVisitedKey", 0), 2) << "a second place was discovered";
  EXPECT_NE(run.prefs.value("ReefSaveKey", std::string()).find("\"IsUnlocked\":true"), std::string::npos);
}

// Twenty minutes of game time in each walking variant: the player walks to the fishing places,
// in the yard sells the full bucket at the shop table and buys at the upgrade table (the yard's
// tracks start again at every level), and keeps winning levels in turn.
TEST_F(AutoplayScenarioTest, TwentyMinutesInTheIdleArcadeYardWinLevelsSellTheBucketAndBuyUpgrades) {
  const AutoplayRun run = play(1200.0, "idle", shippedProfile("idle-arcade.json"));
  EXPECT_EQ(run.exitCode, 0);
  expectProgressKept(run, 5);
  EXPECT_TRUE(run.logs("Autoplay: at the shop table with "));
  EXPECT_TRUE(run.logs("Autoplay: bought a net upgrade"));
  EXPECT_LE(run.mostAttemptsAtOneLevel(), 4) << "a yard level that holds the player up for long";
  EXPECT_FALSE(run.logs("Autoplay: nothing on screen starts the level"));
}

TEST_F(AutoplayScenarioTest, TwentyMinutesOnTheDynamicControlBeachWinLevelsFromItsFishingSpots) {
  const AutoplayRun run = play(1200.0, "dynamic", shippedProfile("dynamic-control.json"));
  EXPECT_EQ(run.exitCode, 0);
  expectProgressKept(run, 5);
  EXPECT_TRUE(run.logs("Autoplay: walking to FishSpot_"));
}

}  // namespace

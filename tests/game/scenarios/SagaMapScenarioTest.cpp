// The saga map through the real program, headless, with the map switched on: a boat opened in
// the zone of the level last played starts nothing until it sails out and back in; sailing out
// before the ring is full cancels; the bonus island rises only once every regular level of the
// stage is won; after the bonus level the arrow shows and the boat leaps onto the next stage.

#include "app/GameApp.h"
#include "app/MapSailor.h"
#include "core/GameController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "map/MapBoat.h"
#include "map/MapController.h"
#include "map/MapLevelIsland.h"
#include "map/MapStage.h"
#include "scenes/SceneList.h"
#include "tests/game/scenarios/ScenarioSupport.h"
#include "tests/support/FreshStaticState.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::MapController;
using Brindle::Gameplay::MapStage;
using scenario::FrameProbe;

// What the map showed at one moment.
struct MapLook {
  // While this is false the other fields keep their defaults, so a 0 or false elsewhere says
  // something about the map only when shown is true.
  bool shown = false;
  // The level the boat is about to start, 0 when there is none.
  int loadingLevel = 0;
  bool emerging = false;
  bool leaping = false;
  bool bonusShown = false;
  bool arrowShown = false;
  bool previousArrowShown = false;
  int currentStageStart = 0;
  sc::Vec3 boat{0.0f};
};

// Copies plain values out of the scene, so a look can be compared after the world is gone. A
// missing or inactive map gives the default look.
MapLook lookAtMap(sc::World& world) {
  MapLook seen;
  const MapController* map = world.findObjectOfType<MapController>();
  if (!map || !map->gameObject().activeInHierarchy()) return seen;
  seen.shown = true;
  seen.emerging = map->IsBonusIslandEmerging();
  seen.leaping = map->IsLeaping();
  if (const auto* boat = map->_boat.get()) {
    seen.loadingLevel = boat->LoadingLevel();
    seen.boat = boat->transform().position();
  }
  // The first entry in the map's list is taken as the previous stage, and an empty list leaves the
  // arrow as not shown.
  if (const MapStage* previous = map->_stages.empty() ? nullptr : map->_stages.front().get())
    seen.previousArrowShown = previous->ArrowShown();
  if (const MapStage* stage = map->CurrentStage()) {
    seen.bonusShown = stage->BonusShown();
    seen.arrowShown = stage->ArrowShown();
    seen.currentStageStart = stage->StartLevelId();
  }
  return seen;
}

struct MapRun {
  // Level numbers as the player counts them, in load order, not the indices the load event passes.
  std::vector<int> loadedLevels;
  // One look per requested time, in the same order. It is shorter than the request if the run ends
  // first, which is why the tests check its size before indexing.
  std::vector<MapLook> atSeconds;
  bool sawEmerging = false;
  bool sawLeap = false;
  std::optional<MapLook> landed;  // the first look after a leap ended
  int exitCode = -1;
};

// A test first seeds the save folder with seedPlayer, then play runs the program on it and watches
// the map through a probe in the game scene. The tests judge the returned MapRun after the program
// has ended.
class SagaMapScenarioTest : public sc::test::FreshStaticState {
 protected:
  std::string saveDir() const { return (folder.path() / "save").string(); }

  // A player on `level` who last played `lastPlayed`, with these levels won.
  void seedPlayer(int level, int lastPlayed, const std::vector<int>& won) {
    ASSERT_TRUE(scenario::storeInt(saveDir(), "Level_UI_No", level));
    ASSERT_TRUE(scenario::storeInt(saveDir(), "LastPlayedLevel", lastPlayed));
    ASSERT_TRUE(scenario::storeInt(saveDir(), "NET_UPGRADE", 1));
    nlohmann::json records = nlohmann::json::array();
    // Only won levels get a record, so a level still open is simply absent from the list.
    for (int levelWon : won) records.push_back({{"levelId", levelWon}, {"isCompleted", true}, {"fishUnlockedStatus", nlohmann::json::array()}});
    const nlohmann::json stage = {{"stageLevelsCompletionData", records}};
    ASSERT_TRUE(scenario::storePref(saveDir(), "CurrentStageCompletionData", "--text", stage.dump()));
  }

  // Runs the program for the given seconds with a scripted finger, with the MapSailor steering, or
  // with neither. The times in lookAt must ascend, because only the next one due is compared with
  // the clock.
  MapRun play(double seconds, const std::string& script, std::vector<double> lookAt = {}, bool sailor = false) {
    sc::LaunchOptions options;
    options.headless = true;
    options.seconds = seconds;
    options.saveDir = saveDir();
    options.assetsDir = std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets";
    options.servicesFile = (std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets/services/saga-map.json").string();
    if (!script.empty()) options.scriptFile = folder.write("script.jsonl", script);
    MapRun run;
    // Kept outside the callbacks because the same sailor steers in every frame of the run.
    sc::MapSailor hand;
    std::vector<sc::ScopedConnection> connections;
    sc::GameApp app(options, [&](sc::World& world) {
      registerScenes(world);
      connections.emplace_back(GameController::OnLevelLoaded.subscribe(
          [&run](int) { run.loadedLevels.push_back(GameController::_currentUILevel); }));
      connections.emplace_back(world.sceneLoaded.subscribe([&](sc::Scene& scene) {
        if (scene.name() != "Main") return;
        FrameProbe& probe = world.createObject("ScenarioProbe").addComponent<FrameProbe>();
        probe.onFrame = [&run, &lookAt, &hand, sailor](sc::World& w) {
          const MapLook now = lookAtMap(w);
          // Rises and leaps are latched over all frames, so a short one between two requested
          // looks is still noticed.
          run.sawEmerging = run.sawEmerging || now.emerging;
          // A landing needs a leap seen in an earlier frame and a map that is still shown, since
          // the look at a hidden map also reports no leap. Only the first landing is kept.
          if (run.sawLeap && !now.leaping && now.shown && !run.landed) run.landed = now;
          run.sawLeap = run.sawLeap || now.leaping;
          // A loop, because several times can fall due in one frame and then share its look. With
          // {2.5, 5.6} the first frame at or after 2.5 seconds fills entry 0, and entry 1 waits
          // for 5.6.
          while (run.atSeconds.size() < lookAt.size() && w.time().unscaledTime >= lookAt[run.atSeconds.size()])
            run.atSeconds.push_back(now);
          // Steers after the look is taken, so the look does not include this frame's input.
          if (sailor) hand.sail(w);
        };
      }));
    });
    run.exitCode = app.run();
    return run;
  }

  sc::test::TempDirectory folder;
};

// Down the screen (the boat turns about and sails back), then up again into the zone.
constexpr const char* kOutAndBackIn = R"({"t":3.0,"down":[270,500]}
{"t":3.05,"move":[270,380]}
{"t":4.3,"move":[270,620]}
{"t":5.4,"up":true}
)";

// Level 5 loads at the start, with the map opening at level 4, the last one played. The second
// look comes 0.2 seconds after the finger lifts at 5.4, while the start is still pending, and the
// rest of the ten seconds lets it complete, so the loads read 5, then 4.
TEST_F(SagaMapScenarioTest, OpenedInTheLastIslandsZoneItStartsNothingUntilTheBoatSailsOutAndBackIn) {
  seedPlayer(5, 4, {3});
  const MapRun run = play(10.0, kOutAndBackIn, {2.5, 5.6});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 2u);
  EXPECT_TRUE(run.atSeconds[0].shown);
  EXPECT_EQ(run.atSeconds[0].loadingLevel, 0) << "the boat waits in level 4's zone without starting it";
  EXPECT_EQ(run.atSeconds[1].loadingLevel, 4) << "back in the zone after steering out";
  EXPECT_EQ(run.loadedLevels, (std::vector<int>{5, 4}));
}

// Repeats the sail out and back, then steers out again from 6.0 seconds. The first look proves
// that a start was pending, without which the 0 in the second would show no cancelling.
TEST_F(SagaMapScenarioTest, SailingOutBeforeTheRingIsFullCancelsTheStart) {
  seedPlayer(5, 4, {3});
  const MapRun run = play(12.0, std::string(kOutAndBackIn) + R"({"t":6.0,"down":[270,500]}
{"t":6.05,"move":[270,380]}
{"t":7.2,"up":true}
)",
                          {5.6, 7.5});
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 2u);
  EXPECT_EQ(run.atSeconds[0].loadingLevel, 4);
  // Checked with the level below, because a map that had closed would also read 0.
  EXPECT_TRUE(run.atSeconds[1].shown);
  EXPECT_EQ(run.atSeconds[1].loadingLevel, 0);
  EXPECT_EQ(run.loadedLevels, (std::vector<int>{5})) << "no level replaced the map";
}

TEST_F(SagaMapScenarioTest, TheBonusIslandRisesOnlyOnceEveryRegularLevelOfTheStageIsWon) {
  // rises is compared with what was seen in any frame, while bonusAtRest and arrow are compared
  // with the single look at 13.5 seconds.
  struct Case {
    const char* what;
    std::vector<int> won;
    bool rises;
    bool bonusAtRest;
    bool arrow;
  };
  // The stage runs from level 3 to 7, with 7 as the bonus. Winning 3 to 6 makes the island rise.
  // With 7 won as well it stands there from before, so it is shown without a rise and the arrow
  // appears.
  for (const Case& c : {Case{"one regular level still open", {3, 4, 5}, false, false, false},
                        Case{"every regular level won", {3, 4, 5, 6}, true, true, false},
                        Case{"the bonus level won too", {3, 4, 5, 6, 7}, false, true, true}}) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case's run saved, so each case starts from its own seeded records
    // alone.
    std::filesystem::remove_all(saveDir());
    // On the stage's last level: once it is won too the player stands on the level-complete
    // screen, the store still at it.
    seedPlayer(7, c.won.back(), c.won);
    // No script and no sailor, so whatever rises does so without any steering.
    const MapRun run = play(14.0, "", {13.5});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.atSeconds.size(), 1u);
    EXPECT_TRUE(run.atSeconds[0].shown);
    EXPECT_EQ(run.sawEmerging, c.rises);
    EXPECT_FALSE(run.atSeconds[0].emerging) << "the rise is over";
    EXPECT_EQ(run.atSeconds[0].bonusShown, c.bonusAtRest);
    EXPECT_EQ(run.atSeconds[0].arrowShown, c.arrow);
  }
}

// The look at 1.5 seconds records the stage before the leap, and the sailor then steers the boat.
// The stage starting at level 3 holds five levels, so the next one starts at 8.
TEST_F(SagaMapScenarioTest, AfterTheBonusLevelTheBoatLeapsPastTheArrowOntoTheNextStage) {
  seedPlayer(7, 7, {3, 4, 5, 6, 7});
  const MapRun run = play(20.0, "", {1.5}, true);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.atSeconds.size(), 1u);
  EXPECT_TRUE(run.atSeconds[0].arrowShown);
  EXPECT_TRUE(run.atSeconds[0].bonusShown);
  EXPECT_EQ(run.atSeconds[0].currentStageStart, 3);
  // Must hold before the lines below read the look, since landed stays empty if no leap ended
  // during the run.
  ASSERT_TRUE(run.landed) << "the boat never leapt";
  EXPECT_EQ(run.landed->currentStageStart, 8) << "the stages moved on by one";
  EXPECT_FALSE(run.landed->arrowShown);
  EXPECT_FALSE(run.landed->previousArrowShown) << "the arrow put itself away on the first entry";
  // Measured against the boat's place in the early look, so the leap has to carry it forward and
  // not merely change the stage numbers.
  EXPECT_GT(run.landed->boat.z, run.atSeconds[0].boat.z + 15.0f);
  EXPECT_NEAR(run.landed->boat.y, 0.0f, 0.01f) << "back on the water";
  // The hand then sailed to the new stage's first island, which started its level.
  EXPECT_EQ(run.loadedLevels, (std::vector<int>{7, 8}));
}

}  // namespace

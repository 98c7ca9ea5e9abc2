/*
 * Drives the start-up handler over simulated services and checks its traffic both ways:
 * configuration and advertisement results coming in, level events going out to analytics and the
 * banner. Each test builds the start-up scene, steps simulated time and watches callbacks, static
 * events, the log or the analytics file. The handler listens to level events only once the
 * services have initialised, so an event raised earlier leaves no trace. Events and records are
 * static and shared between tests, which is why the fixture starts from fresh static state.
 */
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/storage/AssetDatabase.h"
#include "services/PylonHandler.h"
#include "tests/game/services/ServicesTestSupport.h"
#include "tests/support/FreshStaticState.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;
using Kestrel::Distribution::PylonHandler;
using services_test::ServicesWorld;

// Counts how often start-up continued and keeps the happiness level seen at that moment, which
// shows whether the records were filled before the continuation ran.
class PylonHandlerTest : public sc::test::FreshStaticState {
 protected:
  void TearDown() override {
    // The level number is static and set directly by one of the tests, so it is put back for
    // whichever test runs next.
    GameController::_currentUILevel = 1;
  }

  // The start-up scene's objects: the loader, then the handler with its continuation wired.
  PylonHandler& buildStartupScene(ServicesWorld& services) {
    // Holds back the start of the components until the function is left. With services that are
    // already initialised the handler continues at once, and without the scope that would happen
    // before m_StartupContinuation is assigned below.
    sc::ConstructionScope scope(services.world);
    services.world.createObject("RemoteConfigLoader").addComponent<RemoteConfigLoader>();
    PylonHandler& handler = services.world.createObject("PylonHandler").addComponent<PylonHandler>();
    // Capturing the fixture is sound because it outlives the world, which is a local of each test.
    handler.m_StartupContinuation = [this] {
      ++continuations;
      happinessAtContinuation = RemoteConfigLoader::HappinessConfig.StartAtLevel;
    };
    return handler;
  }

  int continuations = 0;
  int happinessAtContinuation = 0;
  sc::AssetDatabase assets;
};

TEST_F(PylonHandlerTest, StartUpFillsTheRecordsThenContinuesOnce) {
  ServicesWorld services(R"({"initDelay": 0.5, "remoteConfig": {"HappinessConfig": {"StartAtLevel": 6}}})");
  PylonHandler& handler = buildStartupScene(services);
  EXPECT_EQ(&handler.gameObject().scene(), &services.world.keptScene());

  // With a delay of 0.5 seconds nothing may happen by 0.4. The continuation is due at 0.5, and the
  // extra second at the end shows that it does not come again.
  services.runSeconds(0.4);
  EXPECT_EQ(continuations, 0);
  services.runSeconds(0.1);
  EXPECT_EQ(continuations, 1);
  EXPECT_EQ(happinessAtContinuation, 6);
  services.runSeconds(1.0);
  EXPECT_EQ(continuations, 1);
}

TEST_F(PylonHandlerTest, HandlerCreatedAfterInitialisationContinuesAtOnce) {
  ServicesWorld services(R"({"initDelay": 0, "remoteConfig": {"HappinessConfig": {"StartAtLevel": 4}}})");
  // Initialisation is over before the handler exists, so there is no later event to wait for. No
  // frame is run after the scene is built either: the continuation must already have happened.
  services.runFrames(2);
  buildStartupScene(services);
  EXPECT_EQ(continuations, 1);
  EXPECT_EQ(happinessAtContinuation, 4);
}

TEST_F(PylonHandlerTest, InterstitialRequestIsLoggedAndCompletes) {
  ServicesWorld services(R"({"initDelay": 0, "ads": {"duration": 1.0}})");
  buildStartupScene(services);
  services.runFrames(1);
  int completed = 0;
  // Declared after the counter, so it disconnects from the static event before the counter it
  // refers to goes away.
  sc::ScopedConnection listening = PylonHandler::OnInterstitialCompleted.subscribe([&] { ++completed; });

  sc::log::Capture log;
  PylonHandler::OnInterstitialRequested.raise("End of level");
  EXPECT_TRUE(log.contains("Show interstitial: End of level"));
  services.runSeconds(0.5);
  EXPECT_EQ(completed, 0);
  services.runSeconds(0.5);
  EXPECT_EQ(completed, 1);
}

TEST_F(PylonHandlerTest, RewardedRequestPaysOrFailsAtOnceWhenUnavailable) {
  for (const char* mode : {"success", "unavailable"}) {
    ServicesWorld services(std::string(R"({"initDelay": 0, "ads": {"rewarded": ")") + mode + R"("}})");
    // The availability check is static and finds the services through the bound world. The binding
    // ends with each round of the loop, which the last check of this test relies on.
    Brindle::Gameplay::RuntimeBinding binding(services.world, assets);
    buildStartupScene(services);
    services.runFrames(1);
    const bool available = std::string(mode) == "success";
    EXPECT_EQ(PylonHandler::IsRewardedAvailable(), available);
    EXPECT_TRUE(PylonHandler::IsInterstitialWillShow());

    sc::log::Capture log;
    std::optional<bool> result;
    PylonHandler::OnRewardedRequested.raise([&](bool watched) { result = watched; }, "Money x3");
    // In the unavailable case no time is run, so the answer must have arrived within the raise
    // itself.
    if (available) {
      EXPECT_FALSE(result.has_value());
      // The text gives no duration, so the default of two seconds applies.
      services.runSeconds(2.0);
    }
    EXPECT_EQ(result, std::optional<bool>(available)) << mode;
    // Matches only up to the arrow, so one check serves both outcomes.
    EXPECT_EQ(log.count("Rewarded video: Money x3 -> "), 1) << mode;
  }
  EXPECT_FALSE(PylonHandler::IsRewardedAvailable()) << "no world bound";
}

TEST_F(PylonHandlerTest, LevelEventsReachAnalyticsAndTheBanner) {
  ServicesWorld services(R"({"initDelay": 0.1})");
  buildStartupScene(services);
  sc::log::Capture log;
  GameController::OnLevelStarted.raise();
  EXPECT_FALSE(log.contains("Analytics")) << "not listening before the services started";
  services.runSeconds(0.1);

  GameController::_currentUILevel = 1;
  GameController::OnLevelLoaded.raise(0);
  EXPECT_EQ(log.count("Game interactable"), 1);
  EXPECT_FALSE(log.contains("Show banner")) << "no banner on level number 1";
  GameController::OnLevelStarted.raise();
  GameController::OnLevelComplete.raise();

  GameController::_currentUILevel = 2;
  GameController::OnLevelLoaded.raise(1);
  // A fail and a restart each finish the game uncompleted, which gives the two equal lines for
  // level 2 in the file. The level start raised before initialisation appears nowhere in it.
  GameController::OnLevelFail.raise();
  GameController::OnLevelRestarted.raise();
  GameController::OnLevelLoaded.raise(1);
  // Three levels have been loaded by now, yet both lines appear once: the first load reports the
  // game as interactable, and the first one above level number 1 shows the banner.
  EXPECT_EQ(log.count("Game interactable"), 1);
  EXPECT_EQ(log.count("Show banner"), 1);
  EXPECT_EQ(sc::test::readFile(services.folder.path() / "save" / "analytics.jsonl"),
            "{\"event\":\"game_started\",\"level\":\"1\"}\n"
            "{\"event\":\"game_finished\",\"completed\":true,\"score\":1,\"level\":\"1\"}\n"
            "{\"event\":\"game_finished\",\"completed\":false,\"score\":1,\"level\":\"2\"}\n"
            "{\"event\":\"game_finished\",\"completed\":false,\"score\":1,\"level\":\"2\"}\n");
}

TEST_F(PylonHandlerTest, RequestsAreIgnoredOnceTheHandlerIsGone) {
  ServicesWorld services(R"({"initDelay": 0})");
  PylonHandler& handler = buildStartupScene(services);
  services.runFrames(1);
  services.world.destroy(handler.gameObject());
  services.runFrames(1);
  sc::log::Capture log;
  PylonHandler::OnInterstitialRequested.raise("End of level");
  EXPECT_FALSE(log.contains("Show interstitial"));
  // The handler's subscriptions must go with it, or the static events would call into a destroyed
  // object.
  EXPECT_EQ(PylonHandler::OnRewardedRequested.listenerCount(), 0u);
  EXPECT_EQ(GameController::OnLevelLoaded.listenerCount(), 0u);
}

}  // namespace

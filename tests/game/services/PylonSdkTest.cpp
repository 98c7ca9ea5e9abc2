/*
 * Exercises the simulated configuration, advertising and analytics service directly, without the
 * game's handler. Each test starts it from a JSON text, advances it by frames or seconds and then
 * checks callbacks, return values, the log or the analytics file. Callbacks that have to wait are
 * made while frames are stepped; where the outcome is already known, the answer comes within the
 * call. A frame is a sixtieth of a second, so durations turn into exact frame counts, such as 18
 * frames for 0.3 seconds.
 */
#include "data/RemoteConfigRecords.h"
#include "engine/core/Log.h"
#include "tests/game/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using services_test::ServicesWorld;

TEST(PylonSdkTest, InitialisationFinishesAfterTheDelayForEarlyAndLateSubscribers) {
  ServicesWorld services(R"({"initDelay": 0.3})");
  int early = 0;
  sc::Connection kept = services.sdk().SubscribeOnInitFinishedEvent([&] { ++early; });
  int dropped = 0;
  // Disconnected before a single frame has run, so this subscriber must never be told.
  services.sdk().SubscribeOnInitFinishedEvent([&] { ++dropped; }).disconnect();

  // 0.3 seconds are 18 frames: after 17 nothing may have happened, and the next one must finish
  // the initialisation.
  services.runFrames(17);
  EXPECT_EQ(early, 0);
  EXPECT_FALSE(services.sdk().IsInitialized());
  services.runFrames(1);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(dropped, 0);
  EXPECT_TRUE(services.sdk().IsInitialized());

  int late = 0;
  services.sdk().SubscribeOnInitFinishedEvent([&] { ++late; });
  EXPECT_EQ(late, 1) << "a late subscriber is told at once";
  // Half a second more shows that neither subscriber is told twice.
  services.runFrames(30);
  EXPECT_EQ(early, 1);
  EXPECT_EQ(late, 1);
}

TEST(PylonSdkTest, DeliversTheConfigurationOnceInitialised) {
  ServicesWorld services(R"({"initDelay": 0.1, "remoteConfig": {"HappinessConfig": {"IsEnabled": true, "StartAtLevel": 7}}})");
  // The text already switches this record on, but until initialisation ends the service answers
  // with the record's defaults.
  EXPECT_FALSE(services.sdk().GetItemOrDefault<RemoteConfig::HappinessConfig>().IsEnabled);
  services.runSeconds(0.1);
  const auto happiness = services.sdk().GetItemOrDefault<RemoteConfig::HappinessConfig>();
  EXPECT_TRUE(happiness.IsEnabled);
  EXPECT_EQ(happiness.StartAtLevel, 7);
  // The text does not mention this record, so it comes back with its defaults even after
  // initialisation.
  const auto mrec = services.sdk().GetItemOrDefault<RemoteConfig::MRECInactivityAdsConfig>();
  EXPECT_FALSE(mrec.IsEnabled);
  EXPECT_FLOAT_EQ(mrec.InactityScreenMrecDuration, 12.0f);
}

TEST(PylonSdkTest, InterstitialCompletesAfterItsDurationOrAtOnceWhenNoneIsShown) {
  // framesUntilDone also says whether an advertisement is available: zero means that none is shown
  // and the callback is made inside ShowInterstitial.
  struct Case {
    const char* mode;
    int framesUntilDone;
  };
  for (const Case c : {Case{"shown", 60}, Case{"none", 0}}) {
    ServicesWorld services(std::string(R"({"initDelay": 0, "ads": {"interstitial": ")") + c.mode +
                           R"(", "duration": 1.0}})");
    services.runFrames(1);
    EXPECT_EQ(services.sdk().IsInterstitialAvailable(), c.framesUntilDone > 0);
    int done = 0;
    services.sdk().ShowInterstitial([&] { ++done; }, "End of level");
    if (c.framesUntilDone > 0) {
      // Runs 59 of the 60 frames, so that a callback one frame early would be caught. The last
      // frame below must then bring it.
      services.runFrames(c.framesUntilDone - 1);
      EXPECT_EQ(done, 0) << c.mode;
      EXPECT_FALSE(services.sdk().IsInterstitialAvailable()) << "one advertisement at a time";
      services.runFrames(1);
    }
    EXPECT_EQ(done, 1) << c.mode;
    // Two more advertisement lengths, in which the callback must not come again.
    services.runFrames(120);
    EXPECT_EQ(done, 1) << c.mode;
  }
}

TEST(PylonSdkTest, RewardedVideoOutcomes) {
  struct Case {
    const char* mode;
    bool paid;
    int framesUntilDone;
    const char* logged;
  };
  // No duration is given, so the default of two seconds makes 120 frames. In "ask" mode nobody
  // presses a button here, and a video that simply runs out pays like "success".
  const Case cases[] = {
      {"success", true, 120, "Rewarded video: Extra energy -> success"},
      {"ask", true, 120, "Rewarded video: Extra energy -> success"},
      {"fail", false, 120, "Rewarded video: Extra energy -> fail"},
      {"unavailable", false, 0, "Rewarded video: Extra energy -> unavailable"},
  };
  for (const Case& c : cases) {
    ServicesWorld services(std::string(R"({"initDelay": 0, "ads": {"rewarded": ")") + c.mode + R"("}})");
    services.runFrames(1);
    EXPECT_EQ(services.sdk().IsRewardedVideoAvailable(), c.framesUntilDone > 0) << c.mode;
    sc::log::Capture log;
    std::optional<bool> result;
    services.sdk().ShowRewardedVideo([&](bool watched) { result = watched; }, "Extra energy");
    // Stops one frame short, at 119 of 120. The zero case is kept apart so that it does not ask
    // for -1 frames.
    services.runFrames(c.framesUntilDone > 0 ? c.framesUntilDone - 1 : 0);
    if (c.framesUntilDone > 0) {
      EXPECT_FALSE(result.has_value()) << c.mode;
      services.runFrames(1);
    }
    EXPECT_EQ(result, std::optional<bool>(c.paid)) << c.mode;
    // A video logs its outcome once, also when it could not be played.
    EXPECT_EQ(log.count("Rewarded video:"), 1) << c.mode;
    EXPECT_TRUE(log.contains(c.logged)) << c.mode;
  }
}

TEST(PylonSdkTest, RewardedVideoLoadedIsToldAtInitialisationAndAfterEachVideo) {
  ServicesWorld services(R"({"initDelay": 0.1, "ads": {"duration": 0.5}})");
  std::vector<bool> notices;
  sc::Connection subscription = services.sdk().SubscribeOnRewardedVideoLoaded([&](bool ready) { notices.push_back(ready); });
  services.runSeconds(0.1);
  // The first notice comes with initialisation. The second follows the end of the first video,
  // when the next one is ready.
  EXPECT_EQ(notices, std::vector<bool>{true});

  services.sdk().ShowRewardedVideo([](bool) {}, "Bigger net");
  services.runSeconds(0.5);
  EXPECT_EQ(notices, (std::vector<bool>{true, true}));

  services.sdk().UnsubscribeOnRewardedVideoLoaded(subscription);
  services.sdk().ShowRewardedVideo([](bool) {}, "Bigger net");
  services.runSeconds(0.5);
  // A whole further video has ended since the subscription was dropped, and the count has not
  // moved.
  EXPECT_EQ(notices.size(), 2u);
}

TEST(PylonSdkTest, AnalyticsAreAppendedAsJsonLinesAndLogged) {
  ServicesWorld services("{}");
  sc::log::Capture log;
  // No frame is run in this test: analytics are written within the call, even before the
  // initialisation has finished.
  services.sdk().OnGameStarted("3");
  services.sdk().OnGameFinished(true, 1, "3");
  services.sdk().OnGameFinished(false, 1, "4");
  // Compared character by character, so the order of the fields, the missing spaces and the
  // newline after each record are all part of the format.
  EXPECT_EQ(sc::test::readFile(services.folder.path() / "save" / "analytics.jsonl"),
            "{\"event\":\"game_started\",\"level\":\"3\"}\n"
            "{\"event\":\"game_finished\",\"completed\":true,\"score\":1,\"level\":\"3\"}\n"
            "{\"event\":\"game_finished\",\"completed\":false,\"score\":1,\"level\":\"4\"}\n");
  EXPECT_TRUE(log.contains("Analytics: {\"event\":\"game_started\",\"level\":\"3\"}"));
  EXPECT_EQ(log.count("Analytics: "), 3);
}

TEST(PylonSdkTest, FireAndForgetCallsAreLogged) {
  ServicesWorld services("{}");
  sc::log::Capture log;
  services.sdk().OnGameInteractable();
  services.sdk().ShowBanner();
  services.sdk().ShowGDPRSettings();
  // One line for each call and nothing besides.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("Show banner"));
}

}  // namespace

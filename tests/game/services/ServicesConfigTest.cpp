/*
 * Checks how the settings of the simulated services are read from JSON, from built-in defaults
 * through a full file to faulty and unusable ones. fromJson starts from the defaults, takes over
 * each field that is valid and adds a problem to the caller's list for each that is not. load does
 * the same for a file on disk but writes the problems to the log, so a bad file costs settings and
 * does not stop the program. The defaults depend on whether the run is headless, which is why both
 * entry points take that flag.
 */
#include "services/sdk/ServicesConfig.h"

#include "engine/core/Log.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

using Kestrel::Distribution::InterstitialMode;
using Kestrel::Distribution::RewardedMode;
using Kestrel::Distribution::ServicesConfig;
using sc::test::TempDirectory;

// Reads as a headless run, so the default for rewarded videos is Success in the tests that use it.
// The text has to be valid JSON, since parse throws here; broken files are tested through load.
ServicesConfig fromText(const std::string& text, std::vector<sc::AssetProblem>& problems) {
  return ServicesConfig::fromJson(nlohmann::ordered_json::parse(text), "services.json", true, problems);
}

// Joins the descriptions one to a line, both for searching and for the failure messages.
std::string describeAll(const std::vector<sc::AssetProblem>& problems) {
  std::string all;
  for (const auto& problem : problems) all += problem.describe() + "\n";
  return all;
}

TEST(ServicesConfigTest, BuiltInDefaults) {
  for (bool headless : {true, false}) {
    const ServicesConfig config = ServicesConfig::defaults(headless);
    EXPECT_FLOAT_EQ(config.initDelay, 0.3f);
    EXPECT_TRUE(config.remoteConfig.empty());
    EXPECT_EQ(config.interstitial, InterstitialMode::Shown);
    // A headless run has nobody to press the overlay's buttons, so asking is the default only with
    // a window.
    EXPECT_EQ(config.rewarded, headless ? RewardedMode::Success : RewardedMode::Ask);
    EXPECT_FLOAT_EQ(config.adDuration, 2.0f);
  }
}

TEST(ServicesConfigTest, ReadsAFullFile) {
  std::vector<sc::AssetProblem> problems;
  const ServicesConfig config = fromText(R"({"initDelay": 1.5,
      "remoteConfig": {"FishTankConfig": {"IsEnabled": true}, "HappinessConfig": {"IsEnabled": true, "StartAtLevel": 5}},
      "ads": {"interstitial": "none", "rewarded": "unavailable", "duration": 0.5}})",
                                         problems);
  EXPECT_TRUE(problems.empty()) << describeAll(problems);
  EXPECT_FLOAT_EQ(config.initDelay, 1.5f);
  EXPECT_EQ(config.interstitial, InterstitialMode::None);
  EXPECT_EQ(config.rewarded, RewardedMode::Unavailable);
  EXPECT_FLOAT_EQ(config.adDuration, 0.5f);
  ASSERT_EQ(config.remoteConfig.size(), 2u);
  // The record is kept as JSON with its fields in a fixed order, so its text can be compared
  // directly.
  EXPECT_EQ(config.remoteConfig.at("HappinessConfig").dump(), R"({"IsEnabled":true,"StartAtLevel":5})");
}

TEST(ServicesConfigTest, FaultsAreReportedAndIgnoredFieldByField) {
  // Each text carries exactly one fault, and problemAt is a part of the description expected for
  // it.
  struct Case {
    const char* text;
    const char* problemAt;
  };
  // Field names are matched exactly, so "initdelay" is unknown and initDelay keeps its default. A
  // root that is not an object is reported under the name of the file, as there is no field to
  // name.
  const Case cases[] = {
      {R"({"remoteConfig": {"NoSuchConfig": {"IsEnabled": true}, "ShopConfig": {"IsEnabled": true}}})",
       "remoteConfig.NoSuchConfig: unknown field"},
      {R"({"remoteConfig": {"HappinessConfig": {"IsEnabled": "yes", "StartAtLevel": 5}, "ShopConfig": {"IsEnabled": true}}})",
       "remoteConfig.HappinessConfig.IsEnabled"},
      {R"({"remoteConfig": {"HappinessConfig": {"StartAtLevel": 5, "Extra": 1}, "ShopConfig": {"IsEnabled": true}}})",
       "remoteConfig.HappinessConfig.Extra"},
      {R"({"remoteConfig": {"HappinessConfig": {"StartAtLevel": 5}, "ShopConfig": {"IsEnabled": true}, "SagaMapConfig": 3}})",
       "remoteConfig.SagaMapConfig"},
      {R"({"ads": {"rewarded": "maybe", "duration": 1}})", "ads.rewarded"},
      {R"({"ads": {"interstitial": 1}})", "ads.interstitial"},
      {R"({"ads": {"duration": -1}})", "ads.duration"},
      {R"({"initDelay": "slow"})", "initDelay"},
      {R"({"initdelay": 2})", "initdelay: unknown field"},
      {R"({"ads": "none"})", "ads"},
      {R"([1, 2])", "services.json"},
  };
  for (const Case& c : cases) {
    std::vector<sc::AssetProblem> problems;
    const ServicesConfig config = fromText(c.text, problems);
    EXPECT_EQ(problems.size(), 1u) << c.text << "\n" << describeAll(problems);
    EXPECT_NE(describeAll(problems).find(c.problemAt), std::string::npos) << c.text << "\n" << describeAll(problems);

    // Whatever was wrong keeps its default; what was right is kept.
    EXPECT_FLOAT_EQ(config.initDelay, 0.3f) << c.text;
    EXPECT_EQ(config.rewarded, RewardedMode::Success) << c.text;
    EXPECT_EQ(config.interstitial, InterstitialMode::Shown) << c.text;
    // The case with the bad rewarded mode gives a valid duration of 1 while the others end with
    // the default, so only the lower bound holds for all. It also catches a -1 that got through.
    EXPECT_GE(config.adDuration, 0.0f) << c.text;
    EXPECT_FALSE(config.remoteConfig.contains("NoSuchConfig")) << c.text;
    if (config.remoteConfig.contains("HappinessConfig")) {
      // Each case that names this record gives StartAtLevel 5, which must survive the fault. The
      // stored record is also completed: IsEnabled is written as false where it was wrong or
      // absent, and the unknown Extra is gone.
      EXPECT_EQ(config.remoteConfig.at("HappinessConfig").dump(), R"({"IsEnabled":false,"StartAtLevel":5})")
          << c.text;
    }
    if (config.remoteConfig.contains("ShopConfig")) {
      EXPECT_EQ(config.remoteConfig.at("ShopConfig").dump(), R"({"IsEnabled":true})") << c.text;
    }
  }
}

TEST(ServicesConfigTest, UnusableFilesGiveTheDefaultsWithOneClearLine) {
  TempDirectory folder;
  // This file exists but is not JSON, while the next one is never created. Both must end in the
  // defaults with a single log line that names the file.
  const auto junk = folder.write("junk.json", "initDelay = 5");
  const auto missing = folder.path() / "missing.json";
  for (const auto& file : {junk, missing}) {
    sc::log::Capture log;
    const ServicesConfig config = ServicesConfig::load(file, true);
    EXPECT_FLOAT_EQ(config.initDelay, 0.3f);
    EXPECT_EQ(config.rewarded, RewardedMode::Success);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(file.string()));
  }
  {
    // A fresh capture for the unparsable file alone, because its message gives the reason as well.
    sc::log::Capture log;
    ServicesConfig::load(junk, true);
    EXPECT_TRUE(log.contains("is not JSON"));
  }
}

TEST(ServicesConfigTest, LoadLogsEachProblemAndNoFileMeansDefaults) {
  TempDirectory folder;
  // One unknown record between two valid settings, which must both be kept.
  const auto file = folder.write("s.json", R"({"initDelay": 0, "remoteConfig": {"Nope": {}}, "ads": {"rewarded": "fail"}})");
  sc::log::Capture log;
  const ServicesConfig config = ServicesConfig::load(file, false);
  EXPECT_FLOAT_EQ(config.initDelay, 0.0f);
  EXPECT_EQ(config.rewarded, RewardedMode::Fail);
  EXPECT_EQ(log.count("remoteConfig.Nope"), 1);

  sc::log::Capture quiet;
  // An empty path means that no file was asked for. Unlike a missing file, that is no problem and
  // logs nothing; without headless the default mode is Ask.
  EXPECT_EQ(ServicesConfig::load({}, false).rewarded, RewardedMode::Ask);
  EXPECT_TRUE(quiet.lines().empty());
}

}  // namespace

// Every feature flag of the services file, each in every pairing with every other one (on with on,
// on with off, off with on, off with off), plus all off and all on: the built-in player, on a fresh
// save, must win five levels one after another from level 1 without taking a step for a screen
// that leads nowhere. A flag that opens a screen leading to a scene that is not there, or hides the way on,
// stops this run.
//
// Seven runs cover every pair of fifteen flags: row 0 has every flag off, and the flags' columns in
// rows 1..6 are the fifteen different ways to set four of six, so any two columns differ somewhere
// in both directions and share a row where both are on. The two walking variants choose a game
// scene of their own rather than switch a feature: AutoplayScenarioTest plays each of them.

#include "app/Program.h"
#include "core/GameController.h"
#include "core/RemoteConfigLoader.h"
#include "data/RemoteConfigRecords.h"
#include "engine/core/Log.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Brindle::Gameplay::GameController;
using Brindle::Gameplay::RemoteConfigLoader;

constexpr int kLevels = 5;
constexpr double kSeconds = 600.0;
constexpr int kRows = 7;

std::vector<std::string> flags() {
  std::vector<std::string> names;
  RemoteConfig::visitRecordKinds([&names](const auto& record) {
    const std::string_view name = std::decay_t<decltype(record)>::kRecordName;
    if (name != "IdleArcadeConfig" && name != "DynamicControlConfig") names.emplace_back(name);
  });
  return names;
}

// Column c of the covering rows 1..6: the c-th set of four rows out of six.
std::vector<std::vector<bool>> coveringColumns(std::size_t count) {
  std::vector<std::vector<bool>> columns;
  for (int mask = 0; mask < (1 << (kRows - 1)) && columns.size() < count; ++mask) {
    if (__builtin_popcount(static_cast<unsigned>(mask)) != 4) continue;
    std::vector<bool> column{false};
    for (int row = 0; row < kRows - 1; ++row) column.push_back((mask >> row) & 1);
    columns.push_back(column);
  }
  return columns;
}

// Row -1 is every flag on; rows 0..6 are the covering rows.
nlohmann::json remoteConfigOfRow(int row) {
  const std::vector<std::string> names = flags();
  const std::vector<std::vector<bool>> columns = coveringColumns(names.size());
  nlohmann::json config = nlohmann::json::object();
  for (std::size_t i = 0; i < names.size(); ++i)
    config[names[i]] = {{"IsEnabled", row < 0 || columns.at(i).at(static_cast<std::size_t>(row))}};
  return config;
}

class FeatureFlagsScenarioTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override {
    GameController::ResetStaticState();
    RemoteConfigLoader::ResetToDefaults();
  }

  sc::test::TempDirectory folder;
};

TEST(FeatureFlagsCoverage, EveryPairOfFlagsMeetsInEverySetting) {
  const std::vector<std::string> names = flags();
  ASSERT_EQ(names.size(), 15u);
  const std::vector<std::vector<bool>> columns = coveringColumns(names.size());
  ASSERT_EQ(columns.size(), names.size()) << "seven rows hold fifteen different columns";
  for (std::size_t a = 0; a < names.size(); ++a)
    for (std::size_t b = a + 1; b < names.size(); ++b)
      for (int setting = 0; setting < 4; ++setting) {
        bool met = false;
        for (int row = 0; row < kRows; ++row)
          met = met || (columns[a][row] == bool(setting & 1) && columns[b][row] == bool(setting & 2));
        EXPECT_TRUE(met) << names[a] << " and " << names[b] << " in setting " << setting;
      }
}

TEST_P(FeatureFlagsScenarioTest, FiveLevelsAreWonOneAfterAnother) {
  const nlohmann::json remoteConfig = remoteConfigOfRow(GetParam());
  const std::string services = folder.write("services.json", nlohmann::json{{"remoteConfig", remoteConfig}}.dump()).string();
  GameController::ResetStaticState();
  RemoteConfigLoader::ResetToDefaults();
  std::vector<std::string> log;
  {
    sc::log::Capture capture;
    std::ostringstream out, errors;
    ASSERT_EQ(sc::Program::run({"--headless", "--autoplay", "--seconds", std::to_string(kSeconds), "--services", services,
                                "--save-dir", (folder.path() / "save").string()},
                               out, errors),
              0)
        << errors.str();
    log = capture.lines();
  }
  static const std::regex wonLine(R"(^Autoplay: level (\d+) won, )");
  std::vector<int> won;
  std::smatch match;
  for (const std::string& line : log) {
    if (std::regex_search(line, match, wonLine)) won.push_back(std::stoi(match[1]));
    EXPECT_EQ(line.find("nothing on screen"), std::string::npos) << line << "\nwith " << remoteConfig.dump();
    if (won.size() >= kLevels) break;
  }
  ASSERT_GE(won.size(), static_cast<std::size_t>(kLevels)) << "with " << remoteConfig.dump();
  EXPECT_EQ(won.front(), 1);
  for (std::size_t i = 1; i < won.size(); ++i) EXPECT_GT(won[i], won[i - 1]) << "with " << remoteConfig.dump();
}

INSTANTIATE_TEST_SUITE_P(Rows, FeatureFlagsScenarioTest, ::testing::Range(-1, kRows),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param < 0 ? std::string("AllOn") : "Row" + std::to_string(info.param);
                         });

}  // namespace

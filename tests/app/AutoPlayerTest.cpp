// The built-in player as a user starts it: a headless run repeats exactly, level lines and all,
// in a process of its own, whatever the save folder is called and whatever the language; and a
// second run in the same process starts afresh from level 1 and plays as the first did, and as a
// process of its own does, instead of carrying on the first run's progress. --levels N ends the
// run once N levels are played through, each with its account.

#include "app/Program.h"
#include "engine/core/Log.h"
#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sc::app_test::ChildProgram;

std::vector<std::string> autoplayLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);)
    if (line.rfind("Autoplay: ", 0) == 0) lines.push_back(line);
  return lines;
}

constexpr const char* kTwoMinutes = "120";
// Long enough for the play to reach level 5, where two runs that part have parted.
constexpr const char* kTwoAndAHalfMinutes = "150";

std::vector<std::string> headlessAutoplay(const sc::app_test::TempDirectory& home, const std::string& save,
                                          const std::string& seconds, const std::string& language = "en") {
  return {"--headless", "--autoplay", "--seconds", seconds, "--language", language, "--now", "2026-06-01T10:00:00",
          "--save-dir", (home.path() / save).string()};
}

std::vector<std::string> playInItsOwnProcess(const sc::app_test::TempDirectory& home, const std::string& save,
                                             const std::string& seconds) {
  ChildProgram game(headlessAutoplay(home, save, seconds), sc::app_test::quietEnvironment(home.path()));
  EXPECT_EQ(game.finish(), 0);
  return autoplayLines(game.output);
}

std::vector<std::string> playHere(const sc::app_test::TempDirectory& home, const std::string& save,
                                  const std::string& seconds) {
  sc::log::Capture log;
  std::ostringstream out, errors;
  EXPECT_EQ(sc::Program::run(headlessAutoplay(home, save, seconds), out, errors), 0);
  std::vector<std::string> lines;
  for (const std::string& line : log.lines())
    if (line.rfind("Autoplay: ", 0) == 0) lines.push_back(line);
  return lines;
}

std::string storeOf(const sc::app_test::TempDirectory& home, const std::string& save) {
  std::ostringstream out, errors;
  EXPECT_EQ(sc::Program::run({"prefs", "--save-dir", (home.path() / save).string()}, out, errors), 0);
  return out.str();
}

TEST(AutoPlayerTest, TheSameHeadlessRunPlaysTheSameWayTwice) {
  const sc::app_test::TempDirectory home;
  const std::vector<std::string> first = playInItsOwnProcess(home, "first", kTwoMinutes);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind("Autoplay: level 1 won, ", 0), 0u) << first.front();
  EXPECT_EQ(first, playInItsOwnProcess(home, "second", kTwoMinutes));
}

// The folder's name moves everything the program keeps on its heap, and a language changes every
// text it lays out: neither may change what the player does or what the store keeps.
TEST(AutoPlayerTest, NeitherTheSaveFolderNorTheLanguageChangesThePlay) {
  const sc::app_test::TempDirectory home;
  struct Run {
    std::string language, save;
  };
  // Five runs that all played differently while the player kept fish by their address.
  const std::vector<Run> runs{{"en", "ens"},
                              {"ja", "jas"},
                              {"en", "en" + std::string(8, 's')},
                              {"ja", "ja" + std::string(20, 's')},
                              {"en", "en" + std::string(32, 's')}};
  std::vector<std::unique_ptr<ChildProgram>> games;
  for (const Run& run : runs)
    games.push_back(std::make_unique<ChildProgram>(headlessAutoplay(home, run.save, kTwoAndAHalfMinutes, run.language),
                                                   sc::app_test::quietEnvironment(home.path())));
  std::vector<std::vector<std::string>> lines;
  for (const std::unique_ptr<ChildProgram>& game : games) {
    EXPECT_EQ(game->finish(), 0);
    lines.push_back(autoplayLines(game->output));
  }
  ASSERT_FALSE(lines.front().empty());
  const std::string store = storeOf(home, runs.front().save);
  for (std::size_t i = 1; i < runs.size(); ++i) {
    EXPECT_EQ(lines[i], lines.front()) << runs[i].language << " in " << runs[i].save;
    EXPECT_EQ(storeOf(home, runs[i].save), store) << runs[i].language << " in " << runs[i].save;
  }
}

TEST(AutoPlayerTest, ASecondRunInTheSameProcessStartsAfreshAndPlaysAlike) {
  const sc::app_test::TempDirectory home;
  const std::vector<std::string> first = playHere(home, "first", kTwoAndAHalfMinutes);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind("Autoplay: level 1 won, ", 0), 0u) << first.front();
  EXPECT_EQ(playHere(home, "second", kTwoAndAHalfMinutes), first);
  EXPECT_EQ(playInItsOwnProcess(home, "alone", kTwoAndAHalfMinutes), first);
}

TEST(AutoPlayerTest, LevelsEndsTheRunWithOneAccountPerLevelPlayedThrough) {
  const sc::app_test::TempDirectory home;
  ChildProgram game({"--headless", "--autoplay", "--levels", "3", "--seconds", "900", "--save-dir",
                     (home.path() / "save").string()},
                    sc::app_test::quietEnvironment(home.path()));
  ASSERT_EQ(game.finish(), 0);
  static const std::regex account(
      R"(^Autoplay: level (\d+) account: attempts (\d+), throws (\d+), energy used ([\d.]+), money earned (\d+), )"
      R"(upgrades bought (\d+), seconds ([\d.]+), money held (\d+), next upgrade (\d+)$)");
  std::vector<int> levels;
  int throws = 0;
  long long earned = 0;
  double energy = 0.0;
  for (const std::string& line : autoplayLines(game.output)) {
    std::smatch m;
    if (line.find(" account: ") == std::string::npos) continue;
    ASSERT_TRUE(std::regex_match(line, m, account)) << line;
    levels.push_back(std::stoi(m[1]));
    EXPECT_GE(std::stoi(m[2]), 1) << line;
    EXPECT_GT(std::stod(m[7]), 1.0) << line;
    EXPECT_GE(std::stoll(m[8]), 0) << line;
    throws += std::stoi(m[3]);
    energy += std::stod(m[4]);
    earned += std::stoll(m[5]);
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3})) << "stopped as the fourth level began, well before 900 s";
  EXPECT_GE(throws, 3);
  EXPECT_GT(energy, 0.0);
  EXPECT_GT(earned, 0);
  EXPECT_EQ(game.output.find("Autoplay: level 4 won"), std::string::npos);
}

}  // namespace


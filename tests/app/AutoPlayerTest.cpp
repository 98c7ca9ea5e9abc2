// The built-in player as a user starts it: a headless run repeats exactly, level lines and all,
// in a process of its own; and a second run in the same process starts afresh from level 1, as
// the first did, instead of carrying on the first run's progress.

#include "app/Program.h"
#include "engine/core/Log.h"
#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>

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

std::vector<std::string> playTwoMinutes(const sc::app_test::TempDirectory& home, const std::string& save) {
  ChildProgram game({"--headless", "--autoplay", "--seconds", "120", "--language", "en", "--save-dir",
                     (home.path() / save).string()},
                    sc::app_test::quietEnvironment(home.path()));
  EXPECT_EQ(game.finish(), 0);
  return autoplayLines(game.output);
}

std::vector<std::string> playFortySecondsHere(const sc::app_test::TempDirectory& home, const std::string& save) {
  sc::log::Capture log;
  std::ostringstream out, errors;
  EXPECT_EQ(sc::Program::run({"--headless", "--autoplay", "--seconds", "40", "--language", "en", "--save-dir",
                              (home.path() / save).string()},
                             out, errors),
            0);
  std::vector<std::string> lines;
  for (const std::string& line : log.lines())
    if (line.rfind("Autoplay: ", 0) == 0) lines.push_back(line);
  return lines;
}

TEST(AutoPlayerTest, TheSameHeadlessRunPlaysTheSameWayTwice) {
  const sc::app_test::TempDirectory home;
  const std::vector<std::string> first = playTwoMinutes(home, "first");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind("Autoplay: level 1 won, ", 0), 0u) << first.front();
  EXPECT_EQ(first, playTwoMinutes(home, "second"));
}

TEST(AutoPlayerTest, ASecondRunInTheSameProcessStartsAfreshAndPlaysAlike) {
  const sc::app_test::TempDirectory home;
  const std::vector<std::string> first = playFortySecondsHere(home, "first");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind("Autoplay: level 1 won, ", 0), 0u) << first.front();
  EXPECT_EQ(playFortySecondsHere(home, "second"), first);
}

}  // namespace

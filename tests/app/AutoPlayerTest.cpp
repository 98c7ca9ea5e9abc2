// The built-in player as a user starts it, in a process of its own: a headless run repeats
// exactly, level lines and all.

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
  ChildProgram game({"--headless", "--autoplay", "--seconds", "120", "--save-dir", (home.path() / save).string()},
                    sc::app_test::quietEnvironment(home.path()));
  EXPECT_EQ(game.finish(), 0);
  return autoplayLines(game.output);
}

TEST(AutoPlayerTest, TheSameHeadlessRunPlaysTheSameWayTwice) {
  const sc::app_test::TempDirectory home;
  const std::vector<std::string> first = playTwoMinutes(home, "first");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front().rfind("Autoplay: level 1 won, ", 0), 0u) << first.front();
  EXPECT_EQ(first, playTwoMinutes(home, "second"));
}

}  // namespace

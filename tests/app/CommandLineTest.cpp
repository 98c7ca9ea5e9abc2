/*
 * Passes argument lists to CommandLine::parse and checks the Result that comes back: filled
 * options for a good line, or an exit code and a one-line message for a bad one. The argument
 * lists begin with the first real argument, without a program name. Rejected lines are table cases
 * run through one parameterised test, while accepted lines have tests of their own that look at
 * the parsed LaunchOptions. Some cases depend on the file system, through temporary folders or
 * fixed paths such as /tmp. Others set environment variables, which belong to the whole process,
 * so those tests must not overlap with others that read them.
 */
#include "app/CommandLine.h"

#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace sc {
namespace {

using app_test::TempDirectory;

// One rejected command line. The expected text is searched for anywhere in the message, so a case
// may pin down a whole phrase or merely the name of the option at fault.
struct BadCommandLine {
  std::vector<std::string> arguments;
  std::string expected;  // part of the one-line message
};

class CommandLineErrorTest : public ::testing::TestWithParam<BadCommandLine> {};

// The message may not contain a line break at all, not even at its end, so whoever prints it has
// to add one. The checks do not stop at the first failure, and most print the message, so one run
// shows everything wrong with a case.
TEST_P(CommandLineErrorTest, ExitsWithCodeTwoAndOneLineNamingTheCulprit) {
  const CommandLine::Result result = CommandLine::parse(GetParam().arguments);
  EXPECT_FALSE(result.options.has_value());
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.message.find(GetParam().expected), std::string::npos) << result.message;
  EXPECT_EQ(result.message.find('\n'), std::string::npos) << result.message;
}

// Several cases sit just past a limit. The dates 1677-09-20 and 2262-04-12 lie right outside what
// a signed 64-bit count of nanoseconds from 1970 can hold, and 99999999999 does not fit a 32-bit
// integer. Others are numbers that strtod would take, such as nan, 0x10, 1e1 and a leading blank,
// but which the option refuses because it wants plain decimals. The file cases need /tmp to be a
// folder and the /no/such paths to be absent on the machine that runs them.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrorTest,
    ::testing::Values(BadCommandLine{{"--bogus"}, "--bogus"},
                      BadCommandLine{{"--frames", "10", "--seconds", "2"}, "--frames excludes --seconds"},
                      BadCommandLine{{"--frames", "ten"}, "--frames: expected a frame count of 1 or more, got \"ten\""},
                      BadCommandLine{{"--frames", "0"}, "--frames"},
                      BadCommandLine{{"--seconds", "-1"}, "expected a positive number of seconds"},
                      BadCommandLine{{"--autoplay", "--levels", "0"}, "--levels: expected a level count of 1 or more"},
                      BadCommandLine{{"--levels", "5"}, "--levels requires --autoplay"},
                      BadCommandLine{{"--seconds", "nan"}, "--seconds"},
                      BadCommandLine{{"--seconds", "0x10"}, "--seconds: expected a positive number of seconds"},
                      BadCommandLine{{"--seconds", "1e1"}, "--seconds"},
                      BadCommandLine{{"--seconds", "."}, "--seconds"},
                      BadCommandLine{{"--seconds", " 5"}, "--seconds"},
                      BadCommandLine{{"--save-dir", ""}, "--save-dir: expected a folder, got an empty name"},
                      BadCommandLine{{"prefs", "--save-dir", ""}, "--save-dir"},
                      BadCommandLine{{"--now", "2262-04-12T00:00:00Z"}, "--now: expected a date-time from 1678 to 2261"},
                      BadCommandLine{{"--now", "1677-09-20"}, "--now"},
                      BadCommandLine{{"--now", "9999-12-31"}, "--now"},
                      BadCommandLine{{"--now", "yesterday"}, "--now: expected a date-time"},
                      BadCommandLine{{"--now", "2026-13-01"}, "--now"},
                      BadCommandLine{{"--script", "/no/such/script.jsonl"},
                                     "cannot read file \"/no/such/script.jsonl\""},
                      BadCommandLine{{"--services", "/no/such/services.json"}, "/no/such/services.json"},
                      BadCommandLine{{"--script", "/tmp"}, "is a folder"}, BadCommandLine{{"--seed", "-3"}, "--seed"},
                      BadCommandLine{{"--window", "540"}, "--window: expected WIDTHxHEIGHT"},
                      BadCommandLine{{"--window", "0x960"}, "--window"},
                      BadCommandLine{{"--language", "e n"}, "--language"},
                      BadCommandLine{{"--screenshot", "shot.png"}, "--screenshot requires --screenshot-frame"},
                      BadCommandLine{{"--screenshot-frame", "3"}, "requires --screenshot"},
                      BadCommandLine{{"--screenshot", "s.png", "--screenshot-frame", "60,,90"}, "--screenshot-frame"},
                      BadCommandLine{{"--screenshot", "s.png", "--screenshot-frame", "60,0"}, "--screenshot-frame"},
                      BadCommandLine{{"--headless", "extra"}, "extra"},
                      BadCommandLine{{"prefs", "set", "Coins"}, "--int N or --text S"},
                      BadCommandLine{{"prefs", "set", "Coins", "--int", "1", "--text", "a"}, "excludes"},
                      BadCommandLine{{"prefs", "set", "Coins", "--int", "99999999999"},
                                     "--int: expected a whole number from -2147483648"},
                      BadCommandLine{{"prefs", "set", "--int", "1"}, "KEY"},
                      BadCommandLine{{"prefs", "set", "", "--int", "1"}, "prefs set: KEY must not be empty"},
                      BadCommandLine{{"validate", "--assets", "/no/such/assets"}, "/no/such/assets"}));

// A second instantiation of the same test needs a prefix of its own, here Screenshots. /dev/null
// is not a folder, so nothing can be made beneath it, whatever rights the user has. In the last
// case frame 30 fits into a run of 60 frames and 90 does not, so the message names 90 alone.
INSTANTIATE_TEST_SUITE_P(
    Screenshots, CommandLineErrorTest,
    ::testing::Values(BadCommandLine{{"--screenshot", "/tmp", "--screenshot-frame", "1"}, "\"/tmp\" is a folder"},
                      BadCommandLine{{"--screenshot", "/dev/null/shots/a.png", "--screenshot-frame", "1"},
                                     "cannot make a folder for \"/dev/null/shots/a.png\": \"/dev/null\" is a file"},
                      BadCommandLine{{"--frames", "60", "--screenshot", "s.png", "--screenshot-frame", "30,90"},
                                     "--screenshot-frame 90 comes after the run's end (--frames 60)"}));

TEST(CommandLineTest, ValidateNamesAFolderThatHoldsNoDesignerDataInOneLine) {
  TempDirectory tree;
  // Neither folder has config/ directly inside it. The first holds nothing of the kind, while the
  // second has it one level down under assets, which is what earns the "did you mean" hint.
  tree.write("notes/readme.json", "{}");
  tree.write("project/assets/config/Levels.json", "{}");
  const std::string empty = tree / "notes";
  const std::string project = tree / "project";
  for (const auto& [folder, expected] : std::vector<std::pair<std::string, std::string>>{
           {empty, "shoalcast: --assets: \"" + empty + "\" is not an assets folder: it has no config/ folder"},
           {project, "shoalcast: --assets: \"" + project + "\" is not an assets folder: it has no config/ folder; " +
                         "did you mean \"" + project + "/assets\"?"}}) {
    const CommandLine::Result result = CommandLine::parse(std::vector<std::string>{"validate", "--assets", folder});
    EXPECT_EQ(result.exitCode, 2);
    // With a start position of 0, rfind can match only at the very beginning, so this checks that
    // the message starts with the expected text. More may follow it.
    EXPECT_EQ(result.message.rfind(expected, 0), 0u) << result.message;
    EXPECT_EQ(result.message.find('\n'), std::string::npos) << result.message;
  }
  // Following the hint has to work: the folder suggested for the project is accepted when it is
  // passed in its turn.
  const CommandLine::Result assets =
      CommandLine::parse(std::vector<std::string>{"validate", "--assets", tree / "project/assets"});
  EXPECT_TRUE(assets.options) << assets.message;
}

TEST(CommandLineTest, FillsLaunchOptions) {
  const CommandLine::Result result = CommandLine::parse(std::vector<std::string>{"--headless",
                                                                                 "--frames",
                                                                                 "120",
                                                                                 "--save-dir",
                                                                                 "/tmp/save",
                                                                                 "--seed",
                                                                                 "18446744073709551615",
                                                                                 "--autoplay",
                                                                                 "--now",
                                                                                 "2026-12-23T10:00:00+02:00",
                                                                                 "--language",
                                                                                 "pt-BR",
                                                                                 "--window",
                                                                                 "1080x1920",
                                                                                 "--screenshot",
                                                                                 "a.png",
                                                                                 "--screenshot-frame",
                                                                                 "30",
                                                                                 "--log",
                                                                                 "run.log",
                                                                                 "--debug-config"});
  // This has to be an ASSERT, since the next line dereferences the optional. The same holds for
  // the other tests that go on to read the options.
  ASSERT_TRUE(result.options) << result.message;
  const LaunchOptions& o = *result.options;
  EXPECT_EQ(o.command, LaunchCommand::Play);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_FALSE(o.seconds);
  EXPECT_EQ(o.saveDir, "/tmp/save");
  // This is 2^64 - 1, the largest seed. Reading it as a signed number or through a double would
  // overflow or lose digits.
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_TRUE(o.autoplay);
  ASSERT_TRUE(o.now);
  // The pair keeps the instant and the offset apart: 10:00 at +02:00 is 08:00 UTC, and the two
  // hours remain available in the second member.
  EXPECT_EQ(Clock::formatIso8601Utc(o.now->first), "2026-12-23T08:00:00Z");
  EXPECT_EQ(o.now->second, std::chrono::hours(2));
  EXPECT_EQ(o.language, "pt-BR");
  EXPECT_EQ(o.window, (WindowSize{1080, 1920}));
  EXPECT_EQ(o.screenshotFile, "a.png");
  EXPECT_EQ(o.screenshotFrames, std::vector<int>{30});
  EXPECT_EQ(o.logFile, "run.log");
  EXPECT_TRUE(o.debugConfig);
}

TEST(CommandLineTest, PlainDecimalSecondsAndTheClocksWholeRangeAreAccepted) {
  // Digits may be missing on either side of the point, though not on both: a lone "." is among the
  // rejected cases. Leading zeros do not turn the number octal, so "0007" is 7.
  for (const char* seconds : {"3", "2.5", ".5", "5.", "0007"}) {
    const CommandLine::Result result = CommandLine::parse(std::vector<std::string>{"--seconds", seconds});
    ASSERT_TRUE(result.options) << seconds << ": " << result.message;
    EXPECT_EQ(*result.options->seconds, std::stod(seconds)) << seconds;
  }
  // The year limit applies to the date as written, not to its UTC value. The last second of 2261
  // at -12:00 is 11:59:59 on the first day of 2262 in UTC, and it is still accepted.
  const std::pair<const char*, const char*> edges[] = {{"1678-01-01", "1678-01-01T00:00:00Z"},
                                                       {"2261-12-31T23:59:59-12:00", "2262-01-01T11:59:59Z"}};
  for (const auto& [now, utc] : edges) {
    const CommandLine::Result result = CommandLine::parse(std::vector<std::string>{"--now", now});
    ASSERT_TRUE(result.options) << now << ": " << result.message;
    EXPECT_EQ(Clock::formatIso8601Utc(result.options->now->first), utc);
  }
}

// Unset holds for the switches and the optional values. The window and the save folder come with
// usable defaults instead, so code that reads them need not check for absence.
TEST(CommandLineTest, DefaultsLeaveEverythingUnset) {
  const CommandLine::Result result = CommandLine::parse(std::vector<std::string>{});
  ASSERT_TRUE(result.options) << result.message;
  const LaunchOptions& o = *result.options;
  EXPECT_FALSE(o.headless || o.autoplay || o.debugConfig);
  EXPECT_FALSE(o.frames || o.seconds || o.seed || o.now);
  EXPECT_TRUE(o.screenshotFrames.empty());
  EXPECT_EQ(o.window, (WindowSize{540, 960}));
  EXPECT_EQ(o.saveDir, CommandLine::defaultSaveDir());
  EXPECT_EQ(CommandLine::parse(std::vector<std::string>{"--seconds", "2.5"}).options->seconds, 2.5);
  EXPECT_FALSE(o.levels);
  // The level count is given together with --autoplay because it is refused without it.
  EXPECT_EQ(CommandLine::parse(std::vector<std::string>{"--autoplay", "--levels", "100"}).options->levels, 100);
}

TEST(CommandLineTest, SeveralScreenshotFramesAreKeptInOrderOnce) {
  const CommandLine::Result result =
      CommandLine::parse(std::vector<std::string>{"--screenshot", "s.png", "--screenshot-frame", "900,60,240,60"});
  ASSERT_TRUE(result.options) << result.message;
  // In order means ascending, not as typed: 900,60,240,60 becomes 60, 240, 900, with the second 60
  // dropped.
  EXPECT_EQ(result.options->screenshotFrames, (std::vector<int>{60, 240, 900}));
}

// Help yields no options, just as an error does, so a caller has to go by the exit code, 0 here
// against 2, to tell the two apart.
TEST(CommandLineTest, HelpExitsWithZero) {
  const CommandLine::Result result = CommandLine::parse(std::vector<std::string>{"--help"});
  EXPECT_FALSE(result.options);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.message.find("--headless"), std::string::npos);
}

TEST(CommandLineTest, PrefsCommandsTakeTheSaveDirBeforeOrAfterTheKey) {
  // The -5 after --int is read as its value although it begins with a dash like an option.
  auto set = CommandLine::parse(std::vector<std::string>{"prefs", "set", "Coins", "--int", "-5", "--save-dir", "/s"});
  ASSERT_TRUE(set.options) << set.message;
  EXPECT_EQ(set.options->command, LaunchCommand::SetPref);
  EXPECT_EQ(set.options->prefKey, "Coins");
  EXPECT_EQ(set.options->prefInt, -5);
  EXPECT_FALSE(set.options->prefText);
  EXPECT_EQ(set.options->saveDir, "/s");

  auto text = CommandLine::parse(std::vector<std::string>{"prefs", "--save-dir", "/t", "set", "Name", "--text", ""});
  ASSERT_TRUE(text.options) << text.message;
  EXPECT_EQ(text.options->prefText, "");
  EXPECT_EQ(text.options->saveDir, "/t");

  // Without a further word the prefs command shows the stored values.
  auto show = CommandLine::parse(std::vector<std::string>{"prefs"});
  ASSERT_TRUE(show.options) << show.message;
  EXPECT_EQ(show.options->command, LaunchCommand::ShowPrefs);
}

// Goes through the sources of the assets folder in order of precedence: the option, then the
// environment variable, then a fallback. The temporary folder needs its config/ entry, since a
// folder without one is refused.
TEST(CommandLineTest, ValidateFindsTheGamesAssetsUnlessTold) {
  TempDirectory assets;
  assets.write("config/Levels.json", "{}");
  auto given = CommandLine::parse(std::vector<std::string>{"validate", "--assets", assets.path().string()});
  ASSERT_TRUE(given.options) << given.message;
  EXPECT_EQ(given.options->command, LaunchCommand::Validate);
  EXPECT_EQ(given.options->assetsDir, assets.path());

  setenv("SHOALCAST_ASSETS", assets.path().c_str(), 1);
  auto fromEnvironment = CommandLine::parse(std::vector<std::string>{"validate"});
  // Removed right after the parse that needs it, or the fallback below would find this folder
  // again.
  unsetenv("SHOALCAST_ASSETS");
  EXPECT_EQ(fromEnvironment.options->assetsDir, assets.path());

  auto fallback = CommandLine::parse(std::vector<std::string>{"validate"});
  EXPECT_EQ(fallback.options->assetsDir.filename(), "assets");
}

TEST(CommandLineTest, DefaultSaveDirFollowsTheDataHome) {
  const char* oldData = std::getenv("XDG_DATA_HOME");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the variable.
  const std::string savedData = oldData ? oldData : "";
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(CommandLine::defaultSaveDir(), "/data/shoalcast");
  unsetenv("XDG_DATA_HOME");
  // Without XDG_DATA_HOME the folder is built from HOME, which must therefore be set where this
  // test runs.
  EXPECT_EQ(CommandLine::defaultSaveDir(), std::filesystem::path(std::getenv("HOME")) / ".local/share/shoalcast");
  // If the variable was not set at the start, the unsetenv above has already restored that state.
  if (oldData) setenv("XDG_DATA_HOME", savedData.c_str(), 1);
}

}  // namespace
}  // namespace sc

/*
 * Runs the shoalcast command line as a user would and checks exit code, standard output and
 * standard error. The store commands are checked by running the program again on the same save
 * folder, so what one run wrote is seen by the next. Two tests start the game as a child process,
 * to signal it or to take its display away, and two call the asset search directly on made-up
 * folder trees. Scratch files live in a temporary directory made by the test that needs them.
 */
#include "app/Program.h"

#include "app/AssetLocator.h"
#include "app/WindowedRunner.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <utility>

namespace sc {
namespace {

using app_test::ChildProgram;
using app_test::ProgramOutcome;
using app_test::runProgram;
using app_test::TempDirectory;

TEST(ProgramTest, PrefsSetThenPrefsRoundTrip) {
  TempDirectory save;
  const std::string dir = save.path().string();
  EXPECT_EQ(runProgram({"prefs", "--save-dir", dir}).out, "{}\n");
  // Reading an empty folder must print an empty object and leave no file behind.
  EXPECT_TRUE(save.fileNames().empty()) << "looking created a store";

  EXPECT_EQ(runProgram({"prefs", "set", "Coins", "--int", "250", "--save-dir", dir}).exitCode, 0);
  EXPECT_EQ(runProgram({"prefs", "set", "Name", "--text", "Käpt'n \"Blue\"", "--save-dir", dir}).exitCode, 0);
  // The value begins with a dash, so the parser has to take it as the number for --int and not as
  // another option.
  EXPECT_EQ(runProgram({"prefs", "set", "Alpha", "--int", "-1", "--save-dir", dir}).exitCode, 0);
  // Setting again replaces the value, even with the other kind.
  EXPECT_EQ(runProgram({"prefs", "set", "Coins", "--text", "many", "--save-dir", dir}).exitCode, 0);

  // The keys were set as Coins, Name, Alpha but print as Alpha, Coins, Name, so the output does
  // not follow the order of setting. Non-ASCII letters come out as they are, and only the quotes
  // are escaped.
  const ProgramOutcome shown = runProgram({"prefs", "--save-dir", dir});
  EXPECT_EQ(shown.exitCode, 0);
  EXPECT_EQ(shown.out, "{\"Alpha\":-1,\"Coins\":\"many\",\"Name\":\"Käpt'n \\\"Blue\\\"\"}\n");
}

TEST(ProgramTest, PrefsReportsAFileThatIsNoStoreOfOursAndLeavesItAsItIs) {
  TempDirectory save;
  const std::filesystem::path file = save.path() / KeyValueStore::kFileName;
  const std::string dir = save.path().string();
  // A sound SQLite file with somebody else's table: it opens without trouble, so only a look at
  // its contents can tell that it is not a save store.
  const auto writeForeignDatabase = [&] {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 3)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
  };
  const auto writeText = [&] { save.write(KeyValueStore::kFileName, "this is not a database"); };
  // The two lambdas have different types, so both are wrapped in std::function to share one list.
  for (const auto& makeForeignFile : {std::function<void()>(writeText), std::function<void()>(writeForeignDatabase)}) {
    // Without this the second round would open the text file left by the first, and SQLite could
    // not create its table in it.
    std::filesystem::remove(file);
    makeForeignFile();
    const std::string before = app_test::readFile(file);
    const ProgramOutcome shown = runProgram({"prefs", "--save-dir", dir});
    EXPECT_EQ(shown.exitCode, 1);
    EXPECT_EQ(shown.out, "");
    // rfind with position 0 tests for a prefix; the reason after the last colon may vary between
    // the two kinds of file.
    EXPECT_EQ(shown.errors.rfind("shoalcast: cannot read the save store " + file.string() + ": ", 0), 0u)
        << shown.errors;
    // The file must still be alone in the folder: no journal, no new store and no copy under
    // another name.
    EXPECT_EQ(save.fileNames(), std::vector<std::string>{KeyValueStore::kFileName});
    EXPECT_EQ(app_test::readFile(file), before);
  }
}

TEST(ProgramTest, PrefsSetWarnsOfAKeyTheGameNeverReadsAndStoresItAllTheSame) {
  TempDirectory save;
  const std::string dir = save.path().string();
  // Plain keys and one of each patterned kind: a skin number after BOUGHT_SKIN_, and a species or
  // place name before SaveKey.
  for (const char* key : {"Level_UI_No", "Money_Amount", "BOUGHT_SKIN_3", "SardineSaveKey", "ReefSaveKey"}) {
    const ProgramOutcome set = runProgram({"prefs", "set", key, "--int", "1", "--save-dir", dir});
    EXPECT_EQ(set.exitCode, 0) << key;
    EXPECT_EQ(set.errors, "") << key;
  }
  // Near misses: an unknown name, the wrong case, a prefix with no number or a letter in its
  // place, an unknown species, and the suffix alone.
  for (const char* key : {"Coins", "level_ui_no", "BOUGHT_SKIN_", "BOUGHT_SKIN_x", "NoSuchFishSaveKey", "SaveKey"}) {
    const ProgramOutcome set = runProgram({"prefs", "set", key, "--int", "2", "--save-dir", dir});
    EXPECT_EQ(set.exitCode, 0) << key;
    // The warning goes to standard error while the exit code stays 0, so a script that sets such a
    // key does not fail.
    EXPECT_EQ(set.errors.rfind("shoalcast: warning: the game never reads \"" + std::string(key) +
                                   "\" (stored all the same); it reads BestCollectAmount, COLLECTED_RUBBISH, ",
                               0),
              0u)
        << set.errors;
    EXPECT_NE(set.errors.find(", Level_UI_No, "), std::string::npos) << set.errors;
    EXPECT_NE(set.errors.find("BOUGHT_SKIN_<skin number> and <species or place>SaveKey\n"), std::string::npos);
  }
  // value() falls back to 0 for a missing key, so a key that was warned about but not stored would
  // fail here.
  const auto stored = nlohmann::json::parse(runProgram({"prefs", "--save-dir", dir}).out);
  EXPECT_EQ(stored.value("Coins", 0), 2);
  EXPECT_EQ(stored.value("Level_UI_No", 0), 1);
}

TEST(ProgramTest, EveryCommandsHelpNamesItsOptions) {
  for (const auto& [command, option] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"prefs", "set", "--help"}, "--save-dir"},
           {{"prefs", "set", "--help"}, "--int"},
           {{"prefs", "--help"}, "--save-dir"},
           {{"validate", "--help"}, "--assets"}}) {
    const ProgramOutcome help = runProgram(command);
    EXPECT_EQ(help.exitCode, 0);
    // command[1] exists because each row above has at least two words.
    EXPECT_NE(help.out.find(option), std::string::npos) << command[0] << " " << command[1] << ":\n" << help.out;
  }
}

// A wrong command line gives 2, which sets it apart from the 1 that prefs and validate give when
// they run but find a fault.
TEST(ProgramTest, CommandLineErrorsGoToStandardErrorWithExitCodeTwo) {
  const ProgramOutcome outcome = runProgram({"--frames", "5", "--seconds", "1"});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.errors, "shoalcast: --frames excludes --seconds\n");
}

TEST(ProgramTest, ValidateReportsEveryProblemOrCountsTheAssets) {
  // The game's own designer data passes; a copy of it with a broken file and a clash does not.
  TempDirectory assets;
  std::filesystem::copy(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets", assets.path(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The untouched copy has to pass first, so that the failures below can only come from the three
  // files written afterwards.
  const ProgramOutcome good = runProgram({"validate", "--assets", assets.path().string()});
  EXPECT_EQ(good.exitCode, 0) << good.out;
  EXPECT_EQ(good.out.rfind("Designer data OK: ", 0), 0u) << good.out;

  // This file and skins/Clownfish.json share a name in different folders, which is the clash;
  // skins/Broken.json is cut off in the middle.
  assets.write("species/Clownfish.json", R"({"price": 7})");
  assets.write("skins/Broken.json", "{\"a\":");
  assets.write("skins/Clownfish.json", "{}");
  const ProgramOutcome bad = runProgram({"validate", "--assets", assets.path().string()});
  EXPECT_EQ(bad.exitCode, 1);
  // Both faults are looked for in the output of one run, so validation may not stop at the first.
  EXPECT_NE(bad.out.find((assets.path() / "skins/Broken.json").string() + ": not valid JSON"), std::string::npos)
      << bad.out;
  EXPECT_NE(bad.out.find((assets.path() / "species/Clownfish.json").string() + ": asset name 'Clownfish'"),
            std::string::npos)
      << bad.out;
  EXPECT_EQ(bad.out.find("Designer data OK"), std::string::npos);
}

TEST(ProgramTest, AssetsAreFoundBesideTheExecutableOrAboveIt) {
  TempDirectory tree;
  tree.write("assets/species/A.json", "{}");
  tree.write("build/release/app/shoalcast", "");
  // The assets folder is three levels above the program's own folder.
  EXPECT_EQ(AssetLocator::searchFrom(tree.path() / "build/release/app/shoalcast"), tree.path() / "assets");
  tree.write("build/release/app/assets/B.json", "{}");
  // Both folders now exist, and the nearer one wins.
  EXPECT_EQ(AssetLocator::searchFrom(tree.path() / "build/release/app/shoalcast"),
            tree.path() / "build/release/app/assets");
  // Too far up is somebody else's: the source tree's assets are used instead.
  tree.write("a/b/c/d/e/shoalcast", "");
  // Here the tree's assets folder is five levels above the program's folder, which is beyond the
  // search.
  EXPECT_EQ(AssetLocator::searchFrom(tree.path() / "a/b/c/d/e/shoalcast"),
            std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets");
}

TEST(ProgramTest, AnInstalledProgramFindsTheDataInstalledBesideItWhereverItIsUnpacked) {
  TempDirectory tree;
  const std::filesystem::path program = tree.path() / "opt/game/bin/shoalcast";
  // Normalising turns bin/../share into share as text alone, so the path compares equal to the
  // plain one below.
  const std::filesystem::path data = (program.parent_path() / AssetLocator::installedRelativeToProgram()).lexically_normal();
  EXPECT_EQ(AssetLocator::installedRelativeToProgram(), "../share/shoalcast");
  tree.write("opt/game/bin/shoalcast", "");
  tree.write("opt/game/assets/species/A.json", "{}");
  // A share/shoalcast without designer data in it is not the game's.
  tree.write("opt/game/share/shoalcast/readme.txt", "");
  EXPECT_EQ(AssetLocator::searchFrom(program), tree.path() / "opt/game/assets");
  tree.write("opt/game/share/shoalcast/config/Levels.json", "{}");
  // One designer file makes the installed folder count, and it then goes before the assets folder
  // that was found a moment ago.
  EXPECT_EQ(AssetLocator::searchFrom(program), data);
  EXPECT_EQ(data, tree.path() / "opt/game/share/shoalcast");
}

TEST(ProgramTest, SigtermDuringAHeadlessRunExitsCleanlyWithTheStoreIntact) {
  TempDirectory save;
  const std::string dir = save.path().string();
  // The game never reads Coins, so its own saving has no reason to touch the value.
  ASSERT_EQ(runProgram({"prefs", "set", "Coins", "--int", "7", "--save-dir", dir}).exitCode, 0);

  ChildProgram game({"--headless", "--save-dir", dir}, app_test::quietEnvironment(save.path()));
  ASSERT_TRUE(game.started());
  // Waiting for the first scene makes sure the signal reaches a running game and not a process
  // that is still starting.
  ASSERT_TRUE(game.waitForLine("Scene loaded: Loader")) << game.output;
  game.signal(SIGTERM);
  EXPECT_EQ(game.finish(), 0) << game.output;

  // The game has stored its own keys by then; what matters is that ours survived intact.
  const auto stored = nlohmann::json::parse(runProgram({"prefs", "--save-dir", dir}).out, nullptr, false);
  // The parse above is told not to throw, so bad output gives a non-object and fails here with a
  // plain message.
  ASSERT_TRUE(stored.is_object());
  EXPECT_EQ(stored.value("Coins", 0), 7);
  for (const std::string& name : save.fileNames()) EXPECT_EQ(name.find("broken"), std::string::npos) << name;
}

TEST(ProgramTest, WithoutADisplayTheWindowedGameSaysHowToRunHeadless) {
  TempDirectory home;
  ChildProgram game({"--save-dir", home / "save"}, app_test::quietEnvironment(home.path()));
  ASSERT_TRUE(game.started());
  EXPECT_EQ(game.finish(), 1);
  // The message must be the whole output, with nothing logged around it.
  EXPECT_EQ(game.output, std::string(WindowedRunner::kNoDisplayMessage) + "\n");
}

}  // namespace
}  // namespace sc

// `shoalcast save export` and `save import`: a played save moves whole to another folder, and an
// import that fails any check changes nothing.
#include "app/Program.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace sc {
namespace {

namespace fs = std::filesystem;
using app_test::ChildProgram;
using app_test::ProgramOutcome;
using app_test::runProgram;
using app_test::TempDirectory;

// The store as the JSON text that prefs prints, so two stores can be compared by content even when
// their files differ in bytes.
std::string prefsOf(const fs::path& saveDir) { return runProgram({"prefs", "--save-dir", saveDir.string()}).out; }

// Finds the copies that an import keeps of a replaced store. The folder must exist, since
// directory_iterator throws otherwise, and the order of the result is whatever the file system
// gives.
std::vector<fs::path> backups(const fs::path& saveDir) {
  // Eight digits, six digits and an optional numbered tail. regex_match needs the whole name to
  // fit, so the store itself and its side files do not count.
  static const std::regex dated(R"(prefs\.sqlite3\.backup-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(saveDir))
    if (std::regex_match(entry.path().filename().string(), dated)) found.push_back(entry.path());
  return found;
}

// Plays a game, exports its save, imports that over a different store and compares the two. The
// backup is then opened as a store of its own to show that the old values can be had back.
TEST(SaveTransferTest, APlayedSaveMovesWholeAndTheReplacedStoreIsKept) {
  TempDirectory home;
  const fs::path played = home.path() / "played";
  // A real run fills the store with the keys and records that the game itself writes, not ones
  // picked by hand.
  ChildProgram game({"--headless", "--autoplay", "--seconds", "120", "--save-dir", played.string()},
                    app_test::quietEnvironment(home.path()));
  ASSERT_EQ(game.finish(), 0) << game.output;
  const std::string file = (home.path() / "save.json").string();
  const ProgramOutcome exported = runProgram({"save", "export", file, "--save-dir", played.string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.errors;

  const fs::path other = home.path() / "other";
  // The target needs a store of its own, or there would be nothing to replace and no backup to
  // look for.
  ASSERT_EQ(runProgram({"prefs", "set", "Money_Amount", "--int", "3", "--save-dir", other.string()}).exitCode, 0);
  // Taken before the import, as the backup is compared with it at the end.
  const std::string before = prefsOf(other);
  const ProgramOutcome imported = runProgram({"save", "import", file, "--save-dir", other.string()});
  ASSERT_EQ(imported.exitCode, 0) << imported.errors;
  // The full texts must match, so a key lost on the way or left over from the old store would
  // show.
  EXPECT_EQ(prefsOf(other), prefsOf(played));
  // Guards against an empty pass: two stores without any values would also be equal.
  EXPECT_NE(prefsOf(other).find("\"Level_UI_No\":"), std::string::npos);

  const std::vector<fs::path> kept = backups(other);
  // An assertion, because kept[0] is read straight after it.
  ASSERT_EQ(kept.size(), 1u) << imported.out;
  EXPECT_NE(imported.out.find(kept[0].string()), std::string::npos) << imported.out;
  fs::create_directories(home.path() / "restored");
  // prefs looks for the store under its usual name, so the backup is copied to that name in a
  // fresh folder.
  fs::copy_file(kept[0], home.path() / "restored" / KeyValueStore::kFileName);
  EXPECT_EQ(prefsOf(home.path() / "restored"), before) << "the backup holds the replaced store";
}

// One import that must be refused: name becomes part of the test's name, text is the file's
// content, and reported is a piece of the expected error.
struct BadSave {
  const char* name;
  const char* text;
  const char* reported;
};

// GoogleTest finds this by its name and argument type and prints the row's name in place of its
// raw bytes.
void PrintTo(const BadSave& row, std::ostream* out) { *out << row.name; }

class SaveImportRefusal : public ::testing::TestWithParam<BadSave> {};

TEST_P(SaveImportRefusal, ChangesNothingAndNamesTheFault) {
  TempDirectory home;
  const fs::path save = home.path() / "save";
  // The store holds a valid level, so a partial import would have something to overwrite.
  ASSERT_EQ(runProgram({"prefs", "set", "Level_UI_No", "--int", "9", "--save-dir", save.string()}).exitCode, 0);
  const std::string store = test::readFile(save / KeyValueStore::kFileName);
  const std::string file = home.write("save.json", GetParam().text).string();

  const ProgramOutcome outcome = runProgram({"save", "import", file, "--save-dir", save.string()});

  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.errors.find(GetParam().reported), std::string::npos) << outcome.errors;
  EXPECT_NE(outcome.errors.find("nothing was imported"), std::string::npos) << outcome.errors;
  // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
  EXPECT_TRUE(test::readFile(save / KeyValueStore::kFileName) == store) << "the store changed";
  // Not even a backup may appear, so the file has to be checked before the old store is copied.
  EXPECT_TRUE(backups(save).empty());
}

// The rows go from text that does not parse, through a wrong outer object, to single bad values.
// 1e400 is too large for a double, so the parser itself rejects it. 2147483647 still fits a 32-bit
// int but is above the level limit of 1000000. The two record rows hold JSON inside a string: one
// is cut off, the other parses but has a number where it does not belong. In the last row two good
// values stand beside a bad one, and neither may be stored.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveImportRefusal,
    ::testing::Values(
        BadSave{"NotJson", "{\"shoalcastSave\":1,", "is not JSON"},
        BadSave{"HugeNumber", R"({"shoalcastSave":1,"values":{"Money_Amount":1e400}})", "is not JSON"},
        BadSave{"NotAnExport", R"({"Level_UI_No":3})", "not a save exported by shoalcast"},
        BadSave{"LaterFormat", R"({"shoalcastSave":2,"values":{}})", "not a save exported by shoalcast"},
        BadSave{"ValuesNotAnObject", R"({"shoalcastSave":1,"values":[1]})", "\"values\" is not an object"},
        BadSave{"UnknownTopField", R"({"shoalcastSave":1,"values":{},"extra":1})", "unknown field \"extra\""},
        BadSave{"UnknownKey", R"({"shoalcastSave":1,"values":{"Cheats":1}})", "\"Cheats\": not a key the game stores"},
        BadSave{"LevelAsText", R"({"shoalcastSave":1,"values":{"Level_UI_No":"5"}})",
                "\"Level_UI_No\": expected a whole number from 1 to 1000000"},
        BadSave{"LevelZero", R"({"shoalcastSave":1,"values":{"Level_UI_No":0}})", "found 0"},
        BadSave{"LevelBeyondTheLast", R"({"shoalcastSave":1,"values":{"Level_UI_No":2147483647}})",
                "found 2147483647"},
        BadSave{"NegativeMoney", R"({"shoalcastSave":1,"values":{"Money_Amount":-5}})", "\"Money_Amount\""},
        BadSave{"FractionalMoney", R"({"shoalcastSave":1,"values":{"Money_Amount":2.5}})", "found 2.5"},
        BadSave{"FlagOfTwo", R"({"shoalcastSave":1,"values":{"BOUGHT_SKIN_3":2}})", "from 0 to 1"},
        BadSave{"TargetsNotDigits", R"({"shoalcastSave":1,"values":{"LevelFishUnlockedStatus":"01x"}})",
                "0s and 1s"},
        BadSave{"BrokenRecord", R"({"shoalcastSave":1,"values":{"CurrentStageCompletionData":"{\"stage"}})",
                "not a completion record"},
        BadSave{"RecordOfTheWrongShape", R"({"shoalcastSave":1,"values":{"MahiSaveKey":"{\"IsCaught\":3}"}})",
                "not a saved record"},
        BadSave{"OneBadAmongGoodOnes",
                R"({"shoalcastSave":1,"values":{"Level_UI_No":4,"Money_Amount":10,"ColorIndex":-1}})",
                "\"ColorIndex\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveTransferTest, ExportWithoutAStoreOrOfADamagedOneIsRefused) {
  TempDirectory home;
  const std::string file = (home.path() / "save.json").string();
  // The folder "none" is never created, so this is the case of a missing store.
  ProgramOutcome outcome = runProgram({"save", "export", file, "--save-dir", (home.path() / "none").string()});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.errors.find("there is no save store"), std::string::npos) << outcome.errors;

  home.write("damaged/prefs.sqlite3", "plain text");
  outcome = runProgram({"save", "export", file, "--save-dir", (home.path() / "damaged").string()});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_NE(outcome.errors.find("cannot read the save store"), std::string::npos) << outcome.errors;
  // Checked after both refusals: neither may leave an empty or half-written export behind.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(test::readFile(home.path() / "damaged" / "prefs.sqlite3"), "plain text");
}

}  // namespace
}  // namespace sc

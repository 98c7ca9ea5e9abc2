// Outside input the program must survive: each row prepares a save folder or a file, runs the
// built program on it and checks that it neither aborts nor loses a good save.
#include "engine/storage/KeyValueStore.h"
#include "tests/app/AppTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <regex>

namespace sc {
namespace {

namespace fs = std::filesystem;
using app_test::ChildProgram;
using app_test::TempDirectory;

// What a row's program left: its exit code (-1 when a signal ended it) and everything it printed.
struct Outcome {
  int exitCode = 0;
  std::string output;
};

// Blocks until the program ends: finish reads its output without a timeout, so a program that
// hangs would hang the test too. HOME is the row's own folder, which keeps rows apart.
Outcome runGame(const TempDirectory& home, std::vector<std::string> arguments) {
  ChildProgram program(arguments, app_test::quietEnvironment(home.path()));
  Outcome run;
  run.exitCode = program.finish();
  run.output = program.output;
  return run;
}

// Writes to the store file directly through SQLite, to make contents KeyValueStore is not asked to
// write. SQLite creates a missing file but not a missing folder, so the save folder must exist. A
// failed statement marks the test as failed but returns only from this helper.
void sql(const fs::path& file, const std::string& statements) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  ASSERT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

struct Folder {
  TempDirectory home;
  fs::path save() const { return home.path() / "save"; }
  fs::path store() const { return save() / KeyValueStore::kFileName; }
  fs::path assets() const { return home.path() / "assets"; }

  // A store of ours with a level and some money in it.
  void goodStore() const {
    // The values 6 and 120 are the ones expectLevelKept looks for; change them together.
    KeyValueStore values;
    values.open(save());
    values.setInt("Level_UI_No", 6);
    values.setInt("Money_Amount", 120);
    values.save();
  }
  // Copies the whole asset tree, so that a row can spoil one file while the others stay as they
  // are in the source folder.
  void copyAssets() const {
    fs::copy(fs::path(SHOALCAST_SOURCE_DIR) / "assets", assets(), fs::copy_options::recursive);
  }
  bool somethingMovedAside() const {
    // Matches the dated name a damaged store is given, such as
    // prefs.sqlite3.broken-20260601-100000; the open end allows for a further suffix.
    static const std::regex dated(R"(prefs\.sqlite3\.broken-\d{8}-\d{6}.*)");
    // Some rows never create the save folder, and directory_iterator throws on a missing one.
    if (!fs::exists(save())) return false;
    for (const auto& entry : fs::directory_iterator(save()))
      if (std::regex_match(entry.path().filename().string(), dated)) return true;
    return false;
  }
  // Asks the built program rather than KeyValueStore, in a second process that sees only what the
  // first run left on disk.
  std::string prefs() const { return runGame(home, {"prefs", "--save-dir", save().string()}).output; }
};

struct BadInput {
  const char* name;
  std::function<void(const Folder&)> prepare;
  // {save}, {assets} and {home} stand for the row's folders.
  std::vector<std::string> arguments;
  // In the rows below, 0 means the program carried on, 1 that validate or prefs met damaged data,
  // and 2 that an argument, a script or an assets folder was refused.
  int exitCode;
  const char* printed;  // part of the output
  // True where the damaged store must have been renamed; the default demands that nothing was.
  bool movesAside = false;
  // Further checks on what the run left.
  std::function<void(const Folder&)> check = [](const Folder&) {};
};

std::vector<std::string> filledIn(const std::vector<std::string>& arguments, const Folder& folder) {
  std::vector<std::string> result;
  for (std::string argument : arguments) {
    for (const auto& [mark, path] : {std::pair{"{save}", folder.save()}, std::pair{"{assets}", folder.assets()},
                                     std::pair{"{home}", folder.home.path()}}) {
      // Replaces the first occurrence of each mark: "{home}/services.json" becomes the row's
      // folder followed by "/services.json". An argument without a mark passes through unchanged.
      if (auto at = argument.find(mark); at != std::string::npos) argument.replace(at, std::string(mark).size(), path);
    }
    result.push_back(argument);
  }
  return result;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadInput; without it a failing row would be printed as raw bytes.
void PrintTo(const BadInput& row, std::ostream* out) { *out << row.name; }

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, IsToldAndNeverAbortsNorLosesAGoodSave) {
  const BadInput& row = GetParam();
  Folder folder;
  row.prepare(folder);
  // Taken after prepare and before the run, so it holds the spoilt store just as the program will
  // find it. A missing store, or a folder in its place, gives an empty text and skips the
  // comparison below.
  const std::string storeBefore = fs::is_regular_file(folder.store()) ? test::readFile(folder.store()) : "";

  const Outcome run = runGame(folder.home, filledIn(row.arguments, folder));

  // A program ended by a signal, as abort does, yields -1, which no row expects.
  EXPECT_EQ(run.exitCode, row.exitCode) << run.output;
  EXPECT_NE(run.output.find(row.printed), std::string::npos) << run.output;
  EXPECT_EQ(folder.somethingMovedAside(), row.movesAside) << run.output;
  // Only a refused command must leave the store byte for byte alone; a run that returns 0 may save
  // to it.
  if (!row.movesAside && !storeBefore.empty() && run.exitCode != 0) {
    EXPECT_EQ(test::readFile(folder.store()), storeBefore) << "a refused command changed the store";
  }
  // Runs last because a check may start the program again on the same folder, as expectLevelKept
  // does through prefs.
  row.check(folder);
}

const std::vector<std::string> kOneFrame{"--headless", "--frames", "1", "--save-dir", "{save}"};
// Long enough for the game to read its progress.
const std::vector<std::string> kUntilPlaying{"--headless", "--frames", "30", "--save-dir", "{save}"};

std::vector<std::string> oneFrameWith(std::vector<std::string> more) {
  std::vector<std::string> arguments = kOneFrame;
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

void expectLevelKept(const Folder& folder) {
  const std::string prefs = folder.prefs();
  EXPECT_NE(prefs.find("\"Level_UI_No\":6"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("\"Money_Amount\":120"), std::string::npos) << prefs;
}

// Each row's name becomes part of its test's name, so it must be unique and made of letters and
// digits only. Rows that stop before movesAside expect no store to be moved aside and make no
// further checks.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadInputTest,
    ::testing::Values(
        // --- numbers beyond a double in JSON ---
        BadInput{"HugeNumberInTheServicesFile",
                 [](const Folder& f) { f.home.write("services.json", "1e400"); },
                 oneFrameWith({"--services", "{home}/services.json"}), 0, "is not JSON"},
        BadInput{"HugeNumberInAStoredRecord",
                 [](const Folder& f) {
                   // goodStore comes first because it creates the prefs table the statement
                   // inserts into. The spoilt record must cost neither the level nor the money
                   // stored beside it.
                   f.goodStore();
                   sql(f.store(), "INSERT INTO prefs VALUES('CurrentStageCompletionData', NULL, "
                                  "'{\"stageLevelsCompletionData\":[{\"levelId\":1e400}]}')");
                 },
                 kUntilPlaying, 0, "could not be read", false, expectLevelKept},
        BadInput{"HugeNumberInAnAsset",
                 [](const Folder& f) {
                   // The copy has to come first, or it would meet the spoilt file already in
                   // place. 1e400 is well-formed as JSON text but exceeds the largest double,
                   // about 1.8e308.
                   f.copyAssets();
                   f.home.write("assets/species/Mahi.json", R"({"rarity": "epic", "sellPrice": 1e400})");
                 },
                 {"validate", "--assets", "{assets}"}, 1, "Mahi.json: not valid JSON"},
        // --- the save store ---
        BadInput{"RowWithAnIntegerAndAText",
                 [](const Folder& f) {
                   f.goodStore();
                   sql(f.store(), "PRAGMA ignore_check_constraints=1; "
                                  "INSERT OR REPLACE INTO prefs VALUES('SKIN_INDEX', 5, 'five')");
                 },
                 kUntilPlaying, 0, "ignoring key 'SKIN_INDEX'", false, expectLevelKept},
        BadInput{"TamperedLevelAtTheLargestInteger",
                 [](const Folder& f) {
                   // 2147483647 is the largest 32-bit signed integer, so adding one to it would
                   // overflow. The check wants the level not to fall back to 1; the comma in its
                   // search text keeps 10 or 12 from matching.
                   f.goodStore();
                   sql(f.store(), "UPDATE prefs SET int_value = 2147483647 WHERE key = 'Level_UI_No'");
                 },
                 kUntilPlaying, 0, "is beyond the last level", false,
                 [](const Folder& f) { EXPECT_EQ(f.prefs().find("\"Level_UI_No\":1,"), std::string::npos); }},
        BadInput{"StoreThatIsAFolder", [](const Folder& f) { fs::create_directories(f.store()); }, kOneFrame, 0,
                 "it is a folder", true},
        BadInput{"StoreThatIsNotSqlite", [](const Folder& f) { f.home.write("save/prefs.sqlite3", "plain text"); },
                 kOneFrame, 0, "not an SQLite database", true},
        BadInput{"StoreCutShort",
                 [](const Folder& f) {
                   // The first 1000 bytes still hold SQLite's 100-byte header, so unlike the plain
                   // text row this file begins as a real database and breaks off later.
                   f.goodStore();
                   fs::resize_file(f.store(), 1000);
                 },
                 kOneFrame, 0, "moved it to", true},
        BadInput{"StoreWithAForeignTable",
                 [](const Folder& f) {
                   // Does without goodStore, since the database must hold only the foreign table.
                   // It is sound SQLite, so the program has to look at the tables to turn it down.
                   fs::create_directories(f.save());
                   sql(f.store(), "CREATE TABLE scores(player TEXT)");
                 },
                 kOneFrame, 0, "tables that are not a save store", true},
        BadInput{"ZeroByteStore", [](const Folder& f) { f.home.write("save/prefs.sqlite3", ""); }, kOneFrame, 0,
                 "Scene loaded"},
        // --- prefs ---
        BadInput{"PrefsOfTextThatIsNotUtf8",
                 [](const Folder& f) {
                   KeyValueStore values;
                   values.open(f.save());
                   // The bytes FF and FE never occur in UTF-8. Each is printed as one replacement
                   // character, EF BF BD, so two bad bytes give two of them and " ok" survives.
                   values.setText("Name", "\xff\xfe ok");
                   values.save();
                 },
                 {"prefs", "--save-dir", "{save}"}, 0, "{\"Name\":\"\xEF\xBF\xBD\xEF\xBF\xBD ok\"}"},
        BadInput{"PrefsOfADamagedStore", [](const Folder& f) { f.home.write("save/prefs.sqlite3", "plain text"); },
                 {"prefs", "--save-dir", "{save}"}, 1, "cannot read the save store"},
        BadInput{"PrefsSetOnADamagedStore", [](const Folder& f) { f.home.write("save/prefs.sqlite3", "plain text"); },
                 {"prefs", "set", "Money_Amount", "--int", "5", "--save-dir", "{save}"}, 1,
                 "cannot read the save store"},
        BadInput{"PrefsSetOfAnEmptyKey", [](const Folder& f) { f.goodStore(); },
                 {"prefs", "set", "", "--int", "5", "--save-dir", "{save}"}, 2, "KEY must not be empty"},
        // --- the command line ---
        BadInput{"DateBeyondTheClock", [](const Folder&) {}, oneFrameWith({"--now", "2262-04-12"}), 2,
                 "--now: expected a date-time from 1678 to 2261"},
        BadInput{"DateBeforeTheClock", [](const Folder&) {}, oneFrameWith({"--now", "1677-09-20T00:00:00Z"}), 2,
                 "--now"},
        BadInput{"EmptySaveFolder", [](const Folder&) {}, {"--headless", "--frames", "1", "--save-dir", ""}, 2,
                 "--save-dir: expected a folder, got an empty name"},
        BadInput{"HexadecimalSeconds", [](const Folder&) {}, oneFrameWith({"--seconds", "0x10"}), 2, "--seconds"},
        BadInput{"FramesNotANumber", [](const Folder&) {}, oneFrameWith({"--frames", "many"}), 2, "--frames"},
        // --- scripts and designer data ---
        BadInput{"ScriptLineThatIsNotJson", [](const Folder& f) { f.home.write("script.jsonl", "{\"t\":1,\"tap\":\n"); },
                 oneFrameWith({"--script", "{home}/script.jsonl"}), 2, "script.jsonl:1"},
        BadInput{"ScriptWithAHugeTime",
                 [](const Folder& f) { f.home.write("script.jsonl", "{\"t\":1e400,\"quit\":true}\n"); },
                 oneFrameWith({"--script", "{home}/script.jsonl"}), 2, "script.jsonl:1"},
        BadInput{"AssetFolderWithoutAssets", [](const Folder& f) { fs::create_directories(f.assets()); },
                 {"validate", "--assets", "{assets}"}, 2, "is not an assets folder: it has no config/ folder"},
        BadInput{"MalformedAsset",
                 [](const Folder& f) {
                   f.copyAssets();
                   // An empty array is valid JSON, so this row gets past the parser and fails on
                   // the shape of the document, unlike HugeNumberInAnAsset.
                   f.home.write("assets/upgrades/NetUpgrades.json", "[]");
                 },
                 {"validate", "--assets", "{assets}"}, 1, "NetUpgrades.json: expected an object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sc

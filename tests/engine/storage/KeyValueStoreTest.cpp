/*
 * Tests a store of integers and texts kept in an SQLite file, with the stress on what survives
 * crashes, damage, full disks and missing rights. Values are changed in memory and reach the file
 * at save(), which tests confirm by opening a second store or by looking into the file with SQLite
 * directly. A file that cannot serve as a store is moved aside under a dated name, whereas one
 * that is merely locked or not writable stays where it is. Tests that need a crash, a limit or
 * another user run that part in a forked child.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <functional>
#include <regex>

namespace sc {
namespace {

namespace fs = std::filesystem;
using test::TempDirectory;
using test::readFile;

fs::path storeFile(const TempDirectory& dir) { return dir.path() / KeyValueStore::kFileName; }

// Runs body in a child process and returns its exit code (or -1 when it did not exit normally).
int runInChild(const std::function<int()>& body) {
  pid_t child = fork();
  // _exit skips exit handlers and the destructors of the frames copied from the parent, so the
  // child does not run the test framework's shutdown or the parent's TempDirectory cleanup.
  // Objects local to body are destroyed before that, since body returns first.
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  // Keeps a child ended by a signal apart from one that returned a code, as exit codes are 0 to
  // 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Direct access to the file, as the sqlite3 tool would have.
class RawDatabase {
 public:
  // sqlite3_open creates the file when there is none, which the tests use to make files of other
  // shapes.
  explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &database_); }
  ~RawDatabase() { sqlite3_close(database_); }
  // Runs several statements separated by semicolons, stops at the first that fails and returns its
  // code.
  int execute(const std::string& sql) { return sqlite3_exec(database_, sql.c_str(), nullptr, nullptr, nullptr); }
  std::string firstText(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database_, sql.c_str(), -1, &statement, nullptr);
    std::string result;
    // Copied at once, because the text belongs to the statement and is gone after
    // sqlite3_finalize.
    if (sqlite3_step(statement) == SQLITE_ROW) result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
  }

 private:
  sqlite3* database_ = nullptr;
};

std::vector<fs::path> brokenFiles(const TempDirectory& dir) {
  static const std::regex dated(R"(prefs\.sqlite3\.broken-\d{8}-\d{6})");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    // regex_match needs the whole name to fit, so a moved "-wal" companion is not counted as a
    // second broken file.
    if (std::regex_match(entry.path().filename().string(), dated)) found.push_back(entry.path());
  }
  return found;
}

TEST(KeyValueStore, ValuesWrittenByOneProcessAreReadByTheNext) {
  TempDirectory dir;
  const std::string text = "Hé \"quoted\"\nline ✓";
  // The codes tell the parent which step failed: 1 for open, 2 for save.
  int code = runInChild([&] {
    KeyValueStore store;
    // Neither folder exists yet; open() has to create both.
    if (!store.open(dir.path() / "nested" / "save")) return 1;
    store.setInt("Level", 7);
    store.setInt("Lowest", INT_MIN);
    store.setInt("Highest", INT_MAX);
    store.setText("Name", text);
    store.setText("Empty", "");
    store.setInt("Replaced", 1);
    // The key changes from integer to text, so the earlier number must go for the row to hold one
    // value.
    store.setText("Replaced", "now text");
    store.setInt("Dropped", 3);
    store.deleteKey("Dropped");
    return store.save() ? 0 : 2;
  });
  ASSERT_EQ(code, 0);

  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path() / "nested" / "save"));
  EXPECT_EQ(store.path(), dir.path() / "nested" / "save" / "prefs.sqlite3");
  EXPECT_EQ(store.getInt("Level", -1), 7);
  EXPECT_EQ(store.getInt("Lowest", 0), INT_MIN);
  EXPECT_EQ(store.getInt("Highest", 0), INT_MAX);
  EXPECT_EQ(store.getText("Name"), text);
  EXPECT_TRUE(store.hasKey("Empty"));
  // An empty text is a stored value, so the default is not used.
  EXPECT_EQ(store.getText("Empty", "default"), "");
  EXPECT_EQ(store.getText("Replaced"), "now text");
  EXPECT_FALSE(store.hasKey("Dropped"));
  EXPECT_EQ(store.getInt("Absent", 42), 42);
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"Empty", "Highest", "Level", "Lowest", "Name", "Replaced"}));
  EXPECT_FALSE(store.hasPendingChanges());
}

TEST(KeyValueStore, FileHasTheDocumentedLayout) {
  TempDirectory dir;
  {
    // The inner block closes the store before the file is looked at from outside.
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("Number", 5);
    store.setText("Words", "five");
    ASSERT_TRUE(store.save());
  }
  RawDatabase raw(storeFile(dir));
  // WAL mode is recorded in the file itself, so a new connection reports it too.
  EXPECT_EQ(raw.firstText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.firstText("SELECT typeof(int_value) || ',' || typeof(text_value) FROM prefs WHERE key = 'Number'"),
            "integer,null");
  EXPECT_EQ(raw.firstText("SELECT typeof(int_value) || ',' || typeof(text_value) FROM prefs WHERE key = 'Words'"),
            "null,text");
  // Exactly one value per row, enforced by the table itself.
  EXPECT_EQ(raw.execute("INSERT INTO prefs VALUES('Both', 1, 'one')"), SQLITE_CONSTRAINT);
  EXPECT_EQ(raw.execute("INSERT INTO prefs VALUES('Neither', NULL, NULL)"), SQLITE_CONSTRAINT);
  // SQLite lets NULL into a text primary key unless the column is also NOT NULL, hence a check of
  // its own.
  EXPECT_EQ(raw.execute("INSERT INTO prefs VALUES(NULL, 1, NULL)"), SQLITE_CONSTRAINT);
}

TEST(KeyValueStore, ProcessKilledDuringSavesLeavesTheLastCommittedValues) {
  TempDirectory dir;
  // With eight texts of 64 KiB each, a save writes over half a megabyte, which gives the kill a
  // wide span to land in.
  const std::string padding(64 * 1024, 'x');
  constexpr int kPages = 8;
  int lastCounter = 0;
  // Each round resumes from what the previous crash left.
  for (int round = 0; round < 3; ++round) {
    // The child sends each counter through this pipe only after its save has succeeded, so
    // whatever the parent reads is known to be committed.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      KeyValueStore store;
      if (!store.open(dir.path())) _exit(1);
      // Has no end condition: the child leaves through the kill or, on a failure, through _exit
      // with a code.
      for (int counter = store.getInt("counter", 0) + 1;; ++counter) {
        store.setInt("counter", counter);
        for (int page = 0; page < kPages; ++page) store.setText("page" + std::to_string(page), std::to_string(counter) + padding);
        if (!store.save()) _exit(2);
        if (write(pipeEnds[1], &counter, sizeof counter) != sizeof counter) _exit(3);
      }
    }
    // As long as the parent held a write end of its own, the reads after the child's death would
    // wait forever instead of seeing the end of the pipe.
    close(pipeEnds[1]);
    int confirmed = lastCounter;
    int reported = 0;
    // Waits for 20 more saves than the last round left, or until the pipe ends because the child
    // gave up.
    while (confirmed < lastCounter + 20 && read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) {
      confirmed = reported;
    }
    // SIGKILL cannot be caught, so no destructor closes the store and nothing is tidied up.
    kill(child, SIGKILL);
    int status = 0;
    // The child has to be gone before the pipe is drained, so that no later report can be missed.
    waitpid(child, &status, 0);
    while (read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) confirmed = reported;
    close(pipeEnds[0]);
    // An exit code here means that open, save or write failed in the child before the kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << status;

    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path()));
    int counter = store.getInt("counter", -1);
    // The save under way when the kill came may or may not have committed; nothing in between.
    EXPECT_GE(counter, confirmed);
    // One more is possible because the kill can fall after the commit but before the report. If 57
    // was confirmed, the file may hold 57 or 58.
    EXPECT_LE(counter, confirmed + 1);
    for (int page = 0; page < kPages; ++page) {
      // Each page starts with the counter of its save, so a page from another save would show that
      // a commit was only partly applied.
      EXPECT_EQ(store.getText("page" + std::to_string(page)), std::to_string(counter) + padding) << "page " << page;
    }
    lastCounter = counter;
  }
  EXPECT_TRUE(brokenFiles(dir).empty());
}

// One way to spoil a store: make is given the path of the store file and has to create that file
// itself.
struct UnusableFile {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

void makeDamagedStore(const fs::path& file) {
  {
    KeyValueStore store;
    store.open(file.parent_path());
    // At least 100000 bytes of text, so the file reaches far past the page that is overwritten
    // below.
    for (int index = 0; index < 500; ++index) store.setText("key" + std::to_string(index), std::string(200, 'v'));
    store.save();
  }
  // Opening with both in and out keeps the contents; out alone would empty the file.
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  // Offset 8192 is the third page when pages are 4096 bytes. The header at the start stays whole,
  // so the damage does not show in the file's first bytes.
  stream.seekp(2 * 4096);
  stream << std::string(4096, '\xA5');
}

class KeyValueStoreUnusableFile : public ::testing::TestWithParam<UnusableFile> {};

TEST_P(KeyValueStoreUnusableFile, IsMovedAsideAndAFreshStoreStarts) {
  TempDirectory dir;
  fs::path file = storeFile(dir);
  GetParam().make(file);
  // Both files are kept before any store sees them, as the later checks compare byte for byte.
  const std::string original = readFile(file);
  const std::string originalWal = fs::exists(file.string() + "-wal") ? readFile(file.string() + "-wal") : "";

  log::Capture captured;
  KeyValueStore looked;
  // inspect() returns a description of the fault, or an empty string when there is none, and must
  // neither move nor write anything.
  EXPECT_FALSE(looked.inspect(dir.path()).empty()) << "looking reports the fault";
  EXPECT_EQ(readFile(file), original) << "and changes nothing";
  EXPECT_TRUE(brokenFiles(dir).empty());

  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_TRUE(store.keys().empty());

  std::vector<fs::path> moved = brokenFiles(dir);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(readFile(moved[0]), original);
  // The log file holds changes not yet merged into the main file, so it has to move along under
  // the matching name.
  if (!originalWal.empty()) {
    EXPECT_EQ(readFile(moved[0].string() + "-wal"), originalWal);
  }
  // The log names the old and the new place, so a player can find the data again.
  EXPECT_TRUE(captured.contains(file.string()));
  EXPECT_TRUE(captured.contains(moved[0].string()));

  store.setInt("Fresh", 1);
  ASSERT_TRUE(store.save());
  KeyValueStore reopened;
  ASSERT_TRUE(reopened.open(dir.path()));
  EXPECT_EQ(reopened.getInt("Fresh", 0), 1);
  // Still one, so the fresh store was accepted on reopening and not moved aside in its turn.
  EXPECT_EQ(brokenFiles(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreUnusableFile,
    ::testing::Values(
        UnusableFile{"Garbage",
                     [](const fs::path& file) {
                       // The same 3000 bytes on each run, with no SQLite header.
                       std::string junk;
                       for (int index = 0; index < 3000; ++index) junk += static_cast<char>(index * 37);
                       std::ofstream(file, std::ios::binary) << junk;
                       // This companion makes the check on the moved "-wal" file apply.
                       std::ofstream(file.string() + "-wal", std::ios::binary) << "junk beside it";
                     }},
        UnusableFile{"ForeignTables",
                     [](const fs::path& file) {
                       // A sound database that belongs to something else; its table must not be
                       // built upon or lost.
                       RawDatabase raw(file);
                       raw.execute("CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
                     }},
        UnusableFile{"DamagedSchemaEntry",
                     [](const fs::path& file) {
                       // The table and its row are made properly, then its schema entry is changed
                       // through writable_schema, which plain SQL would not allow.
                       RawDatabase raw(file);
                       raw.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                                   "text_value TEXT); INSERT INTO prefs VALUES('Level_UI_No', 4, NULL); "
                                   "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET type='taBle' "
                                   "WHERE name='prefs'");
                     }},
        UnusableFile{"ViewOfItsOwn",
                     [](const fs::path& file) {
                       // The columns of prefs are right here, but the extra view is enough to
                       // refuse the file.
                       RawDatabase raw(file);
                       raw.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                                   "text_value TEXT); CREATE VIEW levels AS SELECT key FROM prefs");
                     }},
        UnusableFile{"OtherColumns",
                     [](const fs::path& file) {
                       // Has the expected table name with other columns, so the name alone must
                       // not decide.
                       RawDatabase raw(file);
                       raw.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB)");
                     }},
        UnusableFile{"RulesOfItsOwn",
                     [](const fs::path& file) {
                       // The columns fit, but the added CHECK would refuse a row with an integer,
                       // so setInt() could never be saved.
                       RawDatabase raw(file);
                       raw.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                                   "text_value TEXT, CHECK (int_value IS NULL))");
                     }},
        UnusableFile{"DamagedPages", makeDamagedStore},
        UnusableFile{"CutShort",
                     [](const fs::path& file) {
                       makeDamagedStore(file);
                       // The extra 100 bytes put the cut inside a page and not on a page boundary.
                       fs::resize_file(file, fs::file_size(file) / 2 + 100);
                     }},
        UnusableFile{"NewerFileFormat",
                     [](const fs::path& file) {
                       {
                         // The inner block closes the database before its bytes are edited.
                         // Journal mode DELETE keeps the contents in the main file, with no "-wal"
                         // beside it.
                         RawDatabase raw(file);
                         raw.execute("PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                                     "int_value INTEGER, text_value TEXT)");
                       }
                       // The schema format number lies beyond what this library reads.
                       std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
                       stream.seekp(44);
                       // The length is passed because the leading zero bytes would end a C string
                       // at once.
                       stream.write("\0\0\0\x09", 4);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStore, FolderInPlaceOfTheFileIsMovedAside) {
  TempDirectory dir;
  // Writing a file beneath the store's name turns that name into a folder.
  dir.write(std::string(KeyValueStore::kFileName) + "/inside", "kept");
  log::Capture captured;
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  std::vector<fs::path> moved = brokenFiles(dir);
  ASSERT_EQ(moved.size(), 1u);
  // The folder is moved with its contents, not emptied or deleted.
  EXPECT_EQ(readFile(moved[0] / "inside"), "kept");
  store.setInt("Fresh", 1);
  EXPECT_TRUE(store.save());
}

// A store with three good values, closed so that the file alone holds them.
void makeGoodStore(const TempDirectory& dir) {
  KeyValueStore store;
  // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
  // failure here does not stop the calling test.
  ASSERT_TRUE(store.open(dir.path()));
  store.setInt("Level_UI_No", 7);
  store.setInt("Money_Amount", 250);
  store.setText("Name", "kept");
  ASSERT_TRUE(store.save());
}

void expectGoodValues(const KeyValueStore& store) {
  EXPECT_EQ(store.getInt("Level_UI_No"), 7);
  EXPECT_EQ(store.getInt("Money_Amount"), 250);
  EXPECT_EQ(store.getText("Name"), "kept");
}

TEST(KeyValueStore, RowBreakingTheRulesIsSkippedAndTheRestKept) {
  TempDirectory dir;
  makeGoodStore(dir);
  {
    RawDatabase raw(storeFile(dir));
    ASSERT_EQ(raw.execute("PRAGMA ignore_check_constraints=1; "
                          "INSERT OR REPLACE INTO prefs VALUES('Money_Amount', 5, 'five'); "
                          "INSERT INTO prefs VALUES('Blob', NULL, x'00ff'); INSERT INTO prefs VALUES('', 3, NULL)"),
              SQLITE_OK);
  }
  log::Capture captured;
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_TRUE(brokenFiles(dir).empty());
  EXPECT_EQ(store.getInt("Level_UI_No"), 7);
  EXPECT_EQ(store.getText("Name"), "kept");
  // Both the row with two values and the new ones are left out. None of them makes the file count
  // as broken.
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"Level_UI_No", "Name"}));
  EXPECT_TRUE(captured.contains("ignoring key 'Money_Amount'"));
  EXPECT_TRUE(captured.contains("ignoring key 'Blob'"));
  store.setInt("Money_Amount", 6);
  ASSERT_TRUE(store.save()) << "the bad row is replaced by a good one";
  KeyValueStore reopened;
  ASSERT_TRUE(reopened.open(dir.path()));
  EXPECT_EQ(reopened.getInt("Money_Amount"), 6);
}

// Runs body in a child whose files cannot grow beyond their present size, as on a full disk.
int runOnAFullDisk(const std::function<int()>& body) {
  return runInChild([&] {
    // By default this signal ends the process at the file size limit. Ignored, it leaves the write
    // to fail with an error, as a full disk would.
    signal(SIGXFSZ, SIG_IGN);
    // The hard limit is lowered as well and cannot be raised again by an ordinary process, one
    // more reason to do this in a child.
    rlimit limit{0, 0};
    // 90 stands for a failed setup, apart from the small codes used by the bodies.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 90;
    return body();
  });
}

TEST(KeyValueStore, FullDiskKeepsTheStoreAndItsValuesAndSavesAgainOnceThereIsSpace) {
  TempDirectory dir;
  makeGoodStore(dir);
  const std::string original = readFile(storeFile(dir));
  int code = runOnAFullDisk([&] {
    log::Capture captured;
    KeyValueStore store;
    // The result is not looked at; what counts is that the values are readable on the next line.
    store.open(dir.path());
    if (store.getInt("Level_UI_No") != 7 || store.getInt("Money_Amount") != 250) return 1;
    store.setInt("Level_UI_No", 8);
    store.setText("Padding", std::string(100000, 'p'));
    if (store.save()) return 2;
    // That is SQLite's text for success, so finding it in the log would mean the message was
    // fetched from a connection that no longer held the failure.
    if (captured.contains("not an error")) return 3;
    if (!captured.contains("progress is not being saved")) return 4;
    return 0;
  });
  ASSERT_EQ(code, 0);
  EXPECT_TRUE(brokenFiles(dir).empty());
  EXPECT_EQ(readFile(storeFile(dir)), original);

  // Back in the parent, where the limit never applied, so the same store can save again.
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  expectGoodValues(store);
  store.setInt("Level_UI_No", 8);
  EXPECT_TRUE(store.save());
}

TEST(KeyValueStore, ReadOnlyFolderKeepsTheStoreAndPlaysOnWithItsValues) {
  TempDirectory dir;
  makeGoodStore(dir);
  const std::string original = readFile(storeFile(dir));
  // Others may list the folder and read in it but create nothing, which also keeps SQLite from
  // adding files beside the store.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  int code = runInChild([&] {
    // The super-user writes anywhere: play the part of an ordinary user.
    if (geteuid() == 0 && setuid(65534) != 0) return 90;
    log::Capture captured;
    KeyValueStore store;
    // open() reports failure although the values were loaded, as the next line shows.
    if (store.open(dir.path())) return 1;
    if (store.getInt("Level_UI_No") != 7 || store.getText("Name") != "kept") return 2;
    if (!captured.contains("left untouched") || !captured.contains("3 values were read")) return 3;
    store.setInt("Level_UI_No", 8);
    if (store.save()) return 4;
    // A failed save does not undo the change in memory: the value reads 8 while the file still
    // holds 7.
    return store.getInt("Level_UI_No") == 8 ? 0 : 5;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(brokenFiles(dir).empty());
  EXPECT_EQ(readFile(storeFile(dir)), original);
  EXPECT_EQ(dir.fileNames(), std::vector<std::string>{KeyValueStore::kFileName});
}

TEST(KeyValueStore, InspectingReadsEverythingAndChangesNothing) {
  TempDirectory dir;
  KeyValueStore looked;
  // A missing store is no fault, so the answer is the same empty string as for a good one.
  EXPECT_EQ(looked.inspect(dir.path()), "");
  EXPECT_TRUE(dir.fileNames().empty()) << "no store is made where there was none";
  makeGoodStore(dir);
  const std::string original = readFile(storeFile(dir));
  EXPECT_EQ(looked.inspect(dir.path()), "");
  // The values are loaded into the object even though it is not open afterwards.
  expectGoodValues(looked);
  EXPECT_FALSE(looked.isOpen());
  EXPECT_EQ(readFile(storeFile(dir)), original);
  EXPECT_EQ(dir.fileNames(), std::vector<std::string>{KeyValueStore::kFileName});
}

TEST(KeyValueStore, EmptyFileIsTakenAsANewStore) {
  TempDirectory dir;
  // SQLite treats a file of zero bytes as an empty database, so there is nothing to move aside.
  std::ofstream(storeFile(dir)).close();
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  store.setInt("Key", 3);
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(brokenFiles(dir).empty());
}

TEST(KeyValueStore, FileLockedByAnotherProgramIsLeftInPlace) {
  TempDirectory dir;
  RawDatabase other(storeFile(dir));
  // Journal mode DELETE matters: in WAL mode an exclusive transaction would still let others read.
  // The transaction stays open until other is destroyed, so the lock holds during the whole test.
  ASSERT_EQ(other.execute("PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
                          "int_value INTEGER, text_value TEXT); BEGIN EXCLUSIVE; "
                          "INSERT INTO prefs VALUES('Held', 1, NULL)"),
            SQLITE_OK);
  log::Capture captured;
  KeyValueStore store;
  EXPECT_FALSE(store.open(dir.path()));
  // A lock passes and is no damage, so the file must not be moved from under the program using it.
  EXPECT_TRUE(brokenFiles(dir).empty());
  EXPECT_TRUE(captured.contains("locked"));
}

TEST(KeyValueStore, ReadingTheOtherKindGivesTheDefaultAndWarnsOnce) {
  TempDirectory dir;
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  store.setText("Words", "seven");
  store.setInt("Number", 7);

  log::Capture captured;
  EXPECT_EQ(store.getInt("Words", -1), -1);
  // A second read with another default shows that the default of each call is returned, while the
  // warning for the key is not repeated.
  EXPECT_EQ(store.getInt("Words", -2), -2);
  EXPECT_EQ(store.getText("Number", "none"), "none");
  EXPECT_EQ(captured.count("'Words'"), 1);
  EXPECT_EQ(captured.count("'Number'"), 1);
}

TEST(KeyValueStore, IntegersBeyond32BitsReadClamped) {
  TempDirectory dir;
  {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path()));
    // Any saved value will do; it makes the store create its table for the raw insert below.
    store.setInt("Seed", 0);
    ASSERT_TRUE(store.save());
  }
  {
    RawDatabase raw(storeFile(dir));
    ASSERT_EQ(raw.execute("INSERT INTO prefs VALUES('Big', 1099511627776, NULL), ('Small', -1099511627776, NULL)"),
              SQLITE_OK);
  }
  log::Capture captured;
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  // 1099511627776 is 2 to the power of 40, so it is cut to 2147483647. Reading twice shows that
  // the warning comes once for each key.
  EXPECT_EQ(store.getInt("Big"), INT_MAX);
  EXPECT_EQ(store.getInt("Big"), INT_MAX);
  EXPECT_EQ(store.getInt("Small"), INT_MIN);
  EXPECT_EQ(captured.count("'Big'"), 1);
  EXPECT_EQ(captured.count("'Small'"), 1);
  // The stored value is shown as it is.
  EXPECT_EQ(store.toJson()["Big"], 1099511627776);
}

TEST(KeyValueStore, OnlySavedChangesReachTheFile) {
  TempDirectory dir;
  {
    KeyValueStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("Kept", 1);
    store.setInt("Gone", 2);
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.hasPendingChanges());
    store.setInt("Kept", 1);
    EXPECT_FALSE(store.hasPendingChanges()) << "writing the same value changes nothing";
    // Never saved, and the block ends here: destroying a store drops its pending changes, so this
    // key is missing below.
    store.setInt("Unsaved", 3);
    EXPECT_TRUE(store.hasPendingChanges());
  }
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"Gone", "Kept"}));

  // The clearing is pending like any other change and is committed with the text set after it, so
  // the file goes straight to the one new key.
  store.deleteAll();
  store.setText("After", "clear");
  EXPECT_TRUE(store.hasPendingChanges());
  ASSERT_TRUE(store.save());
  KeyValueStore reopened;
  ASSERT_TRUE(reopened.open(dir.path()));
  EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"After"}));
}

TEST(KeyValueStore, AutosaveWaitsForTheDelaySinceTheFirstPendingChange) {
  TempDirectory dir;
  KeyValueStore store;
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_EQ(store.autosaveDelay(), 3.0);
  // Idle time does not count towards the next change.
  EXPECT_FALSE(store.saveIfDue(100.0));
  store.setInt("Score", 1);
  // The clock starts at the first change and the second does not restart it: 1.5 + 1.0 = 2.5 is
  // still under 3.0, and 0.5 more reaches it. Restarted at the second change, it would stand at
  // 1.5 only.
  EXPECT_FALSE(store.saveIfDue(1.5));
  store.setInt("Score", 2);
  EXPECT_FALSE(store.saveIfDue(1.0));
  EXPECT_TRUE(store.saveIfDue(0.5));
  EXPECT_FALSE(store.hasPendingChanges());
  KeyValueStore reader;
  ASSERT_TRUE(reader.open(dir.path()));
  EXPECT_EQ(reader.getInt("Score"), 2);

  store.setAutosaveDelay(0.0);
  store.setInt("Score", 3);
  // With no delay a pending change is due at once, even when no time has passed.
  EXPECT_TRUE(store.saveIfDue(0.0));

  log::Capture captured;
  // A negative delay is replaced by the default and logged; it does not keep the 0.0 set before.
  store.setAutosaveDelay(-1.0);
  EXPECT_EQ(store.autosaveDelay(), KeyValueStore::kDefaultAutosaveDelaySeconds);
  EXPECT_EQ(captured.lines().size(), 1u);
}

TEST(KeyValueStore, WithoutAFileValuesLiveInMemoryAndSavesFail) {
  TempDirectory dir;
  // A plain file in the path makes it impossible to create the folder below it.
  dir.write("occupied", "a file where the folder should be");
  log::Capture captured;
  KeyValueStore store;
  EXPECT_FALSE(store.open(dir.path() / "occupied" / "save"));
  EXPECT_FALSE(captured.lines().empty());
  store.setInt("Level", 4);
  EXPECT_EQ(store.getInt("Level"), 4);
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(store.hasPendingChanges());
  // The delay is long past, but the result tells whether a save succeeded, not whether one was
  // due.
  EXPECT_FALSE(store.saveIfDue(10.0));
}

TEST(KeyValueStore, JsonListsKeysSortedWithTypedValues) {
  KeyValueStore store;
  // The store was never opened, so this works on the values in memory alone.
  store.setText("b", "two");
  store.setInt("a", 1);
  store.setInt("C", -3);
  store.setText("10", "");
  // Keys sort by their bytes, with digits before capitals and capitals before small letters. The
  // key 10 is a text like the others.
  EXPECT_EQ(store.toJson().dump(), R"({"10":"","C":-3,"a":1,"b":"two"})");
  EXPECT_EQ(KeyValueStore().toJson().dump(), "{}");
}

}  // namespace
}  // namespace sc

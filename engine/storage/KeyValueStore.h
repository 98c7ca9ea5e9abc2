#pragma once
// The game's save store: text keys mapped to 32-bit integers or to text, kept in
// <save-dir>/prefs.sqlite3 (WAL journal, table prefs(key, int_value, text_value)).
//
// Every value lives in memory from open() on; reads never touch the disk. Changes stay pending until
// save() writes all of them in one transaction, so a process killed at any moment leaves the file
// with the values of the last completed save. The owner saves at scene changes and at exit, and
// calls saveIfDue() every frame so pending changes reach the disk within a few seconds.
// The destructor does not save: what was not saved is dropped, as after a crash.
//
// A file that is damaged or not a store of ours is moved aside under a dated name (never deleted)
// and a fresh store is started. A file that cannot be written for a reason outside it (no space, no
// permission, locked by another program) is left untouched: its values are read if they can be, and
// kept in memory only. A row that breaks the table's rules is skipped with a warning. Main thread only.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace sc {

class KeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr double kDefaultAutosaveDelaySeconds = 3.0;

  KeyValueStore() = default;
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Opens (or creates) the store in directory, creating the directory when needed, and loads every
  // value in place of whatever the store held (unsaved changes included). Returns false when no
  // file could be used; the store then keeps values in memory only.
  bool open(const std::filesystem::path& directory);
  // Reads the store in directory without changing anything on disk: nothing is created, moved aside
  // or written, and the store stays closed. Returns why the file could not be read ("" when it was
  // read, or when there is none).
  std::string inspect(const std::filesystem::path& directory);
  // Closes the file without saving pending changes; values stay readable in memory.
  void close();
  bool isOpen() const { return database_ != nullptr; }
  // The file in use, or empty before open().
  const std::filesystem::path& path() const { return path_; }

  // Absent key: the default. A key holding the other kind of value: the default, logged once per key.
  // Integers beyond 32 bits (only possible through outside edits) read clamped, logged once.
  int getInt(std::string_view key, int defaultValue = 0) const;
  std::string getText(std::string_view key, std::string_view defaultValue = {}) const;
  void setInt(std::string_view key, int value);
  void setText(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();
  // Keys in sorted order.
  std::vector<std::string> keys() const;

  // Writes every pending change in one transaction. Returns false (changes stay pending) when the
  // store is not open or the write failed; true when there was nothing to write.
  bool save();
  bool hasPendingChanges() const { return clearAllPending_ || !dirtyKeys_.empty(); }

  // Copies what the file holds (pending changes not included) into a new single-file store at file.
  // Returns why it could not ("" when it did); an existing file is never overwritten.
  std::string backUpTo(const std::filesystem::path& file);

  // Call once per frame with the real (unscaled) frame time. Saves once changes have been pending
  // for the autosave delay; a failed save is retried after another delay. Returns true when it saved.
  bool saveIfDue(double realDeltaSeconds);
  void setAutosaveDelay(double seconds);
  double autosaveDelay() const { return autosaveDelaySeconds_; }

  // Every value as one JSON object, keys sorted, integers as numbers, texts as strings.
  nlohmann::ordered_json toJson() const;

 private:
  using Value = std::variant<std::int64_t, std::string>;
  using ValueMap = std::map<std::string, Value, std::less<>>;

  // Why a file could not be used; aboutContents when the file itself is damaged or not ours.
  struct Problem {
    std::string reason;
    bool aboutContents = false;
  };

  void startOver(const std::filesystem::path& directory);
  bool openFile(const std::filesystem::path& file);
  void keepInPlace(const std::filesystem::path& file, const std::string& reason);
  // Loads the values without writing anything; returns why it could not ("" when it did).
  std::string readOnly(const std::filesystem::path& file);
  static Problem firstLook(const std::filesystem::path& file);
  Problem connect(const std::filesystem::path& file);
  Problem problemWithContents();
  std::string lastError() const;
  Problem lastProblem() const;
  Problem configureConnection();
  bool createTable();
  bool loadValues();
  std::string writePending();
  bool execute(const char* sql);
  void closeConnection();
  bool moveAside(const std::filesystem::path& file, const std::string& reason);
  void markDirty(std::string_view key);
  void warnOnce(std::string_view key, std::string_view message) const;

  sqlite3* database_ = nullptr;
  std::filesystem::path path_;
  ValueMap values_;
  std::set<std::string, std::less<>> dirtyKeys_;
  bool clearAllPending_ = false;
  double pendingSeconds_ = 0.0;
  double autosaveDelaySeconds_ = kDefaultAutosaveDelaySeconds;
  mutable std::set<std::string, std::less<>> warnedKeys_;
};

}  // namespace sc

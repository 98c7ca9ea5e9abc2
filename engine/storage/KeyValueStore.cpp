/*
 * Keeps a map of saved values in memory and mirrors it to an SQLite table. Opening runs openFile,
 * which connects, checks the contents and loads the rows, and on a bad file renames it and tries
 * once more. Setters and deletes change only the map and note what changed; save() replays those
 * notes in one transaction and clears them after the commit. Getters read the map alone, so they
 * work the same with no file open. The null or non-null database handle is the one sign of whether
 * a file is in use.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>

namespace sc {

namespace {

// The longest SQLite waits for another program's lock before it gives up with a busy error; the
// calling thread is blocked meanwhile.
constexpr int kBusyTimeoutMilliseconds = 2000;

// SQLite column types are only preferences, so the CHECK tests typeof() as well: each row holds
// exactly one integer or one text. IF NOT EXISTS lets the same statement run on an existing store.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "int_value INTEGER, "
    "text_value TEXT, "
    "CHECK ((int_value IS NULL AND typeof(text_value) = 'text') OR "
    "(text_value IS NULL AND typeof(int_value) = 'integer')))";

// A prepared statement that finalizes itself.
class Statement {
 public:
  // The result code is dropped because a failed prepare leaves the pointer null, which valid()
  // reports; finalizing null does nothing.
  Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool valid() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }
  // The text is fetched before its byte count, since fetching may convert the value and change its
  // length. Using the count keeps embedded zero bytes, and NULL becomes an empty string.
  std::string columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// A file another program holds locked is fine in itself and must stay where it is.
bool isLockedError(int resultCode) {
  // Extended codes carry the primary code in their low eight bits: 517, a busy snapshot, masks to
  // 5, which is SQLITE_BUSY.
  int primary = resultCode & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string localTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file.string() + std::string(suffix));
}

bool fileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

// Two files set aside within the same second would share a stamp, so the second gets "-2", the
// next "-3", and so on. This keeps an earlier broken file from being overwritten by the rename.
std::filesystem::path unusedBrokenName(const std::filesystem::path& file) {
  std::string base = file.string() + ".broken-" + localTimeStamp();
  std::filesystem::path candidate(base);
  for (int attempt = 2; fileExists(candidate); ++attempt) candidate = base + "-" + std::to_string(attempt);
  return candidate;
}

// An SQLite database starts with this header; a missing or empty file becomes a new database.
bool mayBeSqlite(const std::filesystem::path& file) {
  // The array is 16 bytes with its closing zero, which is also the sixteenth byte of a real SQLite
  // header.
  static constexpr char kHeader[] = "SQLite format 3";
  std::ifstream stream(file, std::ios::binary);
  // A file that is missing or cannot be read passes, so that SQLite itself creates it or reports
  // the error.
  if (!stream) return true;
  char start[sizeof kHeader] = {};
  stream.read(start, sizeof start);
  return stream.gcount() == 0 || std::equal(start, start + sizeof start, kHeader);
}

bool columnMatches(const Statement& info, std::string_view name, std::string_view type, bool primaryKey) {
  auto lower = [](std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  return info.columnText(1) == name && lower(info.columnText(2)) == type &&
         (sqlite3_column_int(info.get(), 5) != 0) == primaryKey;
}

}  // namespace

KeyValueStore::~KeyValueStore() { closeConnection(); }

bool KeyValueStore::open(const std::filesystem::path& directory) {
  closeConnection();
  // Everything in memory is reset before anything can fail, so a failed open leaves an empty store
  // and not the previous folder's values.
  values_.clear();
  dirtyKeys_.clear();
  warnedKeys_.clear();
  clearAllPending_ = false;
  pendingSeconds_ = 0.0;
  path_ = directory / kFileName;

  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) {
    log::error("Save store: cannot create folder {}: {}; values will not be saved", directory.string(),
               error.message());
    return false;
  }
  return openFile(path_);
}

void KeyValueStore::close() { closeConnection(); }

bool KeyValueStore::openFile(const std::filesystem::path& file) {
  // Runs at most twice: once on the file as found, and once more after it was moved aside, when a
  // new database is created in its place. A second failure ends the loop, so a faulty disk cannot
  // produce an endless row of renamed files.
  for (bool movedAside = false;; movedAside = true) {
    // SQLite would take a stray -wal beside a foreign file for its own and delete it on closing,
    // so a file that is not SQLite at all is never handed to it.
    std::string problem = mayBeSqlite(file) ? connect(file) : "it is not an SQLite database";
    if (problem.empty()) return true;
    // The error code lives in the connection, so it must be read before closeConnection() drops
    // the handle.
    bool locked = database_ != nullptr && isLockedError(sqlite3_extended_errcode(database_));
    closeConnection();
    // Loading may have stopped halfway; the rows read so far must not mix with a fresh store.
    values_.clear();
    if (locked) {
      log::error("Save store: {} is locked by another program ({}); values will not be saved", file.string(),
                 problem);
      return false;
    }
    if (movedAside || !fileExists(file) || !moveAside(file, problem)) {
      log::error("Save store: cannot use {} ({}); values will not be saved", file.string(), problem);
      return false;
    }
  }
}

// Returns an empty string on success, otherwise the reason. A failed open can still leave a
// handle, which the caller closes after reading its error code.
std::string KeyValueStore::connect(const std::filesystem::path& file) {
  int code = sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (database_ == nullptr) return sqlite3_errstr(code);
  if (code != SQLITE_OK) return sqlite3_errmsg(database_);
  sqlite3_extended_result_codes(database_, 1);
  sqlite3_busy_timeout(database_, kBusyTimeoutMilliseconds);
  // The contents are judged before the journal mode is changed or a table is created, because both
  // write to the file and a foreign database must stay as it was.
  std::string problem = problemWithContents();
  if (problem.empty()) problem = configureConnection();
  if (problem.empty() && !(createTable() && loadValues())) problem = lastError();
  return problem;
}

std::string KeyValueStore::lastError() const { return sqlite3_errmsg(database_); }

// Rejects files that are not SQLite, are damaged, or hold tables other than ours. An empty
// database is ours to fill.
std::string KeyValueStore::problemWithContents() {
  {
    // The argument 1 stops the check at the first fault; a sound database gives the single row
    // "ok". The block finalizes the statement before the next query.
    Statement check(database_, "PRAGMA integrity_check(1)");
    if (!check.valid() || sqlite3_step(check.get()) != SQLITE_ROW) return lastError();
    if (check.columnText(0) != "ok") return "integrity check failed: " + check.columnText(0);
  }
  std::vector<std::string> tables;
  {
    Statement list(database_, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    if (!list.valid()) return lastError();
    while (sqlite3_step(list.get()) == SQLITE_ROW) tables.push_back(list.columnText(0));
  }
  if (tables.empty()) return {};
  if (tables != std::vector<std::string>{"prefs"}) return "it holds tables that are not a save store";
  Statement info(database_, "PRAGMA table_info(prefs)");
  if (!info.valid()) return lastError();
  int columns = 0;
  bool matches = true;
  while (sqlite3_step(info.get()) == SQLITE_ROW) {
    // Rows come in declaration order, so position matters as well as name. A fourth column fails
    // in the default case, and a missing one is caught by the count below.
    switch (columns++) {
      case 0: matches = matches && columnMatches(info, "key", "text", true); break;
      case 1: matches = matches && columnMatches(info, "int_value", "integer", false); break;
      case 2: matches = matches && columnMatches(info, "text_value", "text", false); break;
      default: matches = false;
    }
  }
  if (!matches || columns != 3) return "its prefs table has other columns";
  return {};
}

std::string KeyValueStore::configureConnection() {
  {
    Statement journal(database_, "PRAGMA journal_mode=WAL");
    if (!journal.valid() || sqlite3_step(journal.get()) != SQLITE_ROW) return lastError();
    if (journal.columnText(0) != "wal") return "it cannot use a write-ahead journal";
  }
  // FULL syncs the journal at every commit, so a saved value survives a power cut too.
  return execute("PRAGMA synchronous=FULL") ? std::string() : lastError();
}

bool KeyValueStore::createTable() { return execute(kCreateTable); }

bool KeyValueStore::loadValues() {
  Statement rows(database_, "SELECT key, int_value, text_value FROM prefs");
  if (!rows.valid()) return false;
  int code;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = rows.columnText(0);
    int intType = sqlite3_column_type(rows.get(), 1);
    int textType = sqlite3_column_type(rows.get(), 2);
    // The column check does not prove that an existing table has our CHECK, so each row is tested
    // again and an odd one is skipped without failing the load.
    if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
      values_.insert_or_assign(std::move(key), Value(sqlite3_column_int64(rows.get(), 1)));
    } else if (textType == SQLITE_TEXT && intType == SQLITE_NULL) {
      values_.insert_or_assign(std::move(key), Value(rows.columnText(2)));
    } else {
      log::warn("Save store: ignoring key '{}' in {}: it does not hold exactly one integer or text", key,
                path_.string());
    }
  }
  // Any other code means the rows ended early through an error, and a partial load counts as a
  // failure.
  return code == SQLITE_DONE;
}

bool KeyValueStore::execute(const char* sql) {
  return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void KeyValueStore::closeConnection() {
  if (database_ == nullptr) return;
  sqlite3_close_v2(database_);
  database_ = nullptr;
}

bool KeyValueStore::moveAside(const std::filesystem::path& file, const std::string& reason) {
  std::filesystem::path target = unusedBrokenName(file);
  std::error_code error;
  std::filesystem::rename(file, target, error);
  if (error) {
    log::error("Save store: {} is not a usable save store ({}) and could not be moved to {}: {}", file.string(),
               reason, target.string(), error.message());
    return false;
  }
  // The -wal file can hold committed changes not yet in the main file, so it takes the matching
  // new name and stays paired with it. Left behind, it would sit beside the fresh database. A
  // failure here is only logged, since the main file has already moved.
  for (const char* companion : {"-wal", "-shm"}) {
    std::filesystem::path from = withSuffix(file, companion);
    if (!fileExists(from)) continue;
    std::filesystem::rename(from, withSuffix(target, companion), error);
    if (error) log::error("Save store: could not move {} aside: {}", from.string(), error.message());
  }
  log::error("Save store: {} is not a usable save store ({}); moved it to {} and started a fresh store",
             file.string(), reason, target.string());
  return true;
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const auto* stored = std::get_if<std::int64_t>(&found->second);
  if (stored == nullptr) {
    warnOnce(key, fmt::format("Save store: key '{}' holds text, not an integer; reading {}", key, defaultValue));
    return defaultValue;
  }
  constexpr std::int64_t lowest = std::numeric_limits<int>::min();
  constexpr std::int64_t highest = std::numeric_limits<int>::max();
  if (*stored < lowest || *stored > highest) {
    // For example, a stored 3000000000 reads as 2147483647; the map keeps the full number.
    int clamped = static_cast<int>(std::clamp(*stored, lowest, highest));
    warnOnce(key, fmt::format("Save store: key '{}' holds {}, beyond 32 bits; reading {}", key, *stored, clamped));
    return clamped;
  }
  return static_cast<int>(*stored);
}

std::string KeyValueStore::getText(std::string_view key, std::string_view defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(defaultValue);
  const auto* stored = std::get_if<std::string>(&found->second);
  if (stored == nullptr) {
    warnOnce(key, fmt::format("Save store: key '{}' holds an integer, not text; reading '{}'", key, defaultValue));
    return std::string(defaultValue);
  }
  return *stored;
}

void KeyValueStore::setInt(std::string_view key, int value) {
  Value wanted(static_cast<std::int64_t>(value));
  auto found = values_.find(key);
  // An unchanged value causes no disk write. The comparison includes the kind, so the integer 5
  // replaces the text "5".
  if (found != values_.end() && found->second == wanted) return;
  values_.insert_or_assign(std::string(key), std::move(wanted));
  markDirty(key);
}

void KeyValueStore::setText(std::string_view key, std::string_view value) {
  Value wanted{std::string(value)};
  auto found = values_.find(key);
  if (found != values_.end() && found->second == wanted) return;
  values_.insert_or_assign(std::string(key), std::move(wanted));
  markDirty(key);
}

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::deleteKey(std::string_view key) {
  auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  markDirty(key);
}

void KeyValueStore::deleteAll() {
  values_.clear();
  // Emptying the table covers all earlier changes, so their keys are dropped. Keys set afterwards
  // are noted anew and written after the table is emptied, in the same transaction.
  dirtyKeys_.clear();
  warnedKeys_.clear();
  clearAllPending_ = true;
}

std::vector<std::string> KeyValueStore::keys() const {
  std::vector<std::string> result;
  result.reserve(values_.size());
  for (const auto& entry : values_) result.push_back(entry.first);
  return result;
}

bool KeyValueStore::save() {
  if (!hasPendingChanges()) return true;
  if (!isOpen()) {
    log::warn("Save store: not saved, no store file is open");
    return false;
  }
  if (!writePending()) {
    // The message is read before the rollback, which would replace it. Rolling back when the
    // transaction never began just fails, and that result is ignored.
    log::error("Save store: saving {} failed: {}", path_.string(), sqlite3_errmsg(database_));
    execute("ROLLBACK");
    return false;
  }
  // The notes are cleared only after the commit, so a failed save leaves them for the next
  // attempt.
  dirtyKeys_.clear();
  clearAllPending_ = false;
  pendingSeconds_ = 0.0;
  return true;
}

bool KeyValueStore::writePending() {
  // IMMEDIATE takes the write lock at once, so waiting for another writer happens before any row
  // is changed. A false return from a later step leaves the transaction open for save() to roll
  // back.
  if (!execute("BEGIN IMMEDIATE")) return false;
  if (clearAllPending_ && !execute("DELETE FROM prefs")) return false;
  Statement upsert(database_, "INSERT OR REPLACE INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3)");
  Statement remove(database_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.valid() || !remove.valid()) return false;
  for (const std::string& key : dirtyKeys_) {
    auto found = values_.find(key);
    // The map decides the action: a noted key that is absent from it was deleted. For a key set
    // and deleted between saves, the DELETE matches no row and still succeeds.
    sqlite3_stmt* statement = found == values_.end() ? remove.get() : upsert.get();
    sqlite3_reset(statement);
    // Resetting keeps old bindings. Without this, a text row after an integer row would carry both
    // values and break the table's CHECK.
    sqlite3_clear_bindings(statement);
    // SQLITE_STATIC makes SQLite use the bytes without copying them; the key set and the map stay
    // unchanged while this loop runs.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (found != values_.end()) {
      if (const auto* number = std::get_if<std::int64_t>(&found->second)) {
        sqlite3_bind_int64(statement, 2, *number);
      } else {
        const auto& text = std::get<std::string>(found->second);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    if (sqlite3_step(statement) != SQLITE_DONE) return false;
  }
  return execute("COMMIT");
}

bool KeyValueStore::saveIfDue(double realDeltaSeconds) {
  if (!hasPendingChanges()) {
    pendingSeconds_ = 0.0;
    return false;
  }
  // Time counts from the first pending change and later changes do not restart it, so steady
  // writing cannot postpone a save. With a delay of 3 and frames of 1 second, the third call
  // saves. Negative and NaN times are not counted.
  if (realDeltaSeconds > 0.0) pendingSeconds_ += realDeltaSeconds;
  if (pendingSeconds_ < autosaveDelaySeconds_ || !isOpen()) return false;
  // Reset before the attempt, because save() resets it only on success; otherwise a failing save
  // would be retried every frame.
  pendingSeconds_ = 0.0;
  return save();
}

void KeyValueStore::setAutosaveDelay(double seconds) {
  // The negated comparison also catches NaN. Zero is accepted and saves on the next call with
  // pending changes.
  if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
    log::warn("Save store: autosave delay {} is not a usable number of seconds; using {}", seconds,
              kDefaultAutosaveDelaySeconds);
    seconds = kDefaultAutosaveDelaySeconds;
  }
  autosaveDelaySeconds_ = seconds;
}

nlohmann::ordered_json KeyValueStore::toJson() const {
  nlohmann::ordered_json result = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values_) {
    // The visitor passes on the integer or the text in its own type. ordered_json keeps insertion
    // order, so the map's sorted order carries over.
    std::visit([&](const auto& stored) { result[key] = stored; }, value);
  }
  return result;
}

void KeyValueStore::markDirty(std::string_view key) {
  // A set holds each key once, so many changes to one key between saves cost one row write.
  dirtyKeys_.emplace(key);
  // A key that was rewritten may warn again if it is later misread.
  auto warned = warnedKeys_.find(key);
  if (warned != warnedKeys_.end()) warnedKeys_.erase(warned);
}

// Const because the getters are; the set of warned keys is mutable for this. Both kinds of warning
// share it, so a key is logged once until it changes or the set is cleared.
void KeyValueStore::warnOnce(std::string_view key, std::string_view message) const {
  if (warnedKeys_.find(key) != warnedKeys_.end()) return;
  warnedKeys_.emplace(key);
  log::warn("{}", message);
}

}  // namespace sc

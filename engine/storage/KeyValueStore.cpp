#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/storage/SetAsideName.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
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

bool isOutsideTheFile(int primaryCode) {
  switch (primaryCode) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
      return true;
    default:
      return false;
  }
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file.string() + std::string(suffix));
}

bool fileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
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

// What the integrity check says of single rows that break the table's CHECK or NOT NULL rules.
bool isRowRuleFinding(std::string_view finding) {
  return finding.starts_with("CHECK constraint failed in prefs") || finding.starts_with("NULL value in prefs.");
}

// The name to read a store through when it must not be written. When no journal (or an empty one)
// lies beside it the file alone holds every value, and it is read as immutable: that needs no shared-memory file
// (none can be made in a read-only folder) and leaves none behind.
std::string readOnlyName(const std::filesystem::path& file) {
  std::error_code error;
  const auto journalSize = std::filesystem::file_size(withSuffix(file, "-wal"), error);
  if (!error && journalSize > 0) return file.string();
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
      uri += static_cast<char>(c);
    } else {
      uri += fmt::format("%{:02X}", c);
    }
  }
  return uri + "?immutable=1";
}

// The table as this store creates it, or as made by hand without the CHECK clause.
bool hasOurRules(std::string_view sql) {
  const std::string_view created = std::string_view(kCreateTable).substr(std::string_view("CREATE TABLE IF NOT EXISTS ").size());
  const std::string_view columnsOnly = created.substr(0, created.find(", CHECK"));
  const std::string_view table = sql.substr(std::min(sql.size(), std::string_view("CREATE TABLE ").size()));
  return sql.starts_with("CREATE TABLE ") && (table == created || (table == std::string(columnsOnly) + ")"));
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

void KeyValueStore::startOver(const std::filesystem::path& directory) {
  closeConnection();
  values_.clear();
  dirtyKeys_.clear();
  warnedKeys_.clear();
  clearAllPending_ = false;
  pendingSeconds_ = 0.0;
  path_ = directory / kFileName;
}

bool KeyValueStore::open(const std::filesystem::path& directory) {
  startOver(directory);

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
  for (bool movedAside = false;; movedAside = true) {
    Problem problem = firstLook(file);
    if (problem.reason.empty()) problem = connect(file);
    if (problem.reason.empty()) return true;
    closeConnection();
    values_.clear();
    if (!problem.aboutContents) {
      keepInPlace(file, problem.reason);
      return false;
    }
    if (movedAside || !fileExists(file) || !moveAside(file, problem.reason)) {
      log::error("Save store: cannot use {} ({}); progress is not being saved", file.string(), problem.reason);
      return false;
    }
  }
}

// The file may well be a good store that this machine cannot write just now (a full disk, a folder
// without write permission, another program holding it): it stays as it is, and the game plays on
// with what it holds, in memory only.
void KeyValueStore::keepInPlace(const std::filesystem::path& file, const std::string& reason) {
  values_.clear();
  if (fileExists(file)) readOnly(file);
  log::error("Save store: cannot write {} ({}); the file is left untouched, {} values were read from it and "
             "progress is not being saved",
             file.string(), reason, values_.size());
}

std::string KeyValueStore::readOnly(const std::filesystem::path& file) {
  values_.clear();
  if (std::string problem = firstLook(file).reason; !problem.empty()) return problem;
  std::string name = readOnlyName(file);
  int code = sqlite3_open_v2(name.c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::string problem;
  if (database_ == nullptr) {
    problem = sqlite3_errstr(code);
  } else if (code != SQLITE_OK) {
    problem = lastError();
  } else {
    sqlite3_busy_timeout(database_, kBusyTimeoutMilliseconds);
    problem = problemWithContents().reason;
    if (problem.empty() && !loadValues()) problem = lastError();
  }
  closeConnection();
  if (!problem.empty()) values_.clear();
  return problem;
}

std::string KeyValueStore::inspect(const std::filesystem::path& directory) {
  startOver(directory);
  if (!fileExists(path_)) return {};
  return readOnly(path_);
}

// What can be told without SQLite. It would take a stray -wal beside a foreign file for its own
// and delete it on closing, so a file that is not SQLite at all is never handed to it.
KeyValueStore::Problem KeyValueStore::firstLook(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) return {"it is a folder, not a file", true};
  if (!mayBeSqlite(file)) return {"it is not an SQLite database", true};
  return {};
}

KeyValueStore::Problem KeyValueStore::connect(const std::filesystem::path& file) {
  int code = sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (database_ == nullptr) return {sqlite3_errstr(code), false};
  if (code != SQLITE_OK) return lastProblem();
  sqlite3_extended_result_codes(database_, 1);
  sqlite3_busy_timeout(database_, kBusyTimeoutMilliseconds);
  Problem problem = problemWithContents();
  if (problem.reason.empty()) problem = configureConnection();
  if (problem.reason.empty() && !(createTable() && loadValues())) problem = lastProblem();
  return problem;
}

std::string KeyValueStore::lastError() const { return sqlite3_errmsg(database_); }

// What the machine does not allow just now (no space, no permission, locked, out of memory, a
// failing disk) lies outside the file; every other failure is SQLite's finding about the file.
KeyValueStore::Problem KeyValueStore::lastProblem() const {
  int primary = sqlite3_extended_errcode(database_) & 0xff;
  bool aboutContents = !isOutsideTheFile(primary);
  std::string reason = lastError();
  if (isLockedError(primary)) reason = "it is locked by another program: " + reason;
  return {reason, aboutContents};
}

// Rejects files that are not SQLite, are damaged, or hold tables other than ours. An empty
// database is ours to fill. Rows that break the table's own rules are no damage to the file:
// loading skips them one by one.
KeyValueStore::Problem KeyValueStore::problemWithContents() {
  {
    Statement check(database_, "PRAGMA integrity_check(100)");
    if (!check.valid()) return lastProblem();
    int code;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) {
      std::string finding = check.columnText(0);
      if (finding != "ok" && !isRowRuleFinding(finding)) return {"integrity check failed: " + finding, true};
    }
    if (code != SQLITE_DONE) return lastProblem();
  }
  // Every entry of the schema counts, whatever its type says: a damaged type must not make a store
  // with a table in it look empty, and views, indexes or triggers of its own are not ours either.
  std::vector<std::string> entries;
  {
    Statement list(database_, "SELECT type || ' ' || name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'");
    if (!list.valid()) return lastProblem();
    while (sqlite3_step(list.get()) == SQLITE_ROW) entries.push_back(list.columnText(0));
  }
  if (entries.empty()) return {};
  if (entries != std::vector<std::string>{"table prefs"}) return {"it holds tables that are not a save store", true};
  Statement info(database_, "PRAGMA table_info(prefs)");
  if (!info.valid()) return lastProblem();
  int columns = 0;
  bool matches = true;
  while (sqlite3_step(info.get()) == SQLITE_ROW) {
    switch (columns++) {
      case 0: matches = matches && columnMatches(info, "key", "text", true); break;
      case 1: matches = matches && columnMatches(info, "int_value", "integer", false); break;
      case 2: matches = matches && columnMatches(info, "text_value", "text", false); break;
      default: matches = false;
    }
  }
  if (!matches || columns != 3) return {"its prefs table has other columns", true};
  // Rules of its own could refuse every write: only ours (or none) keep the store usable.
  Statement rules(database_, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (!rules.valid() || sqlite3_step(rules.get()) != SQLITE_ROW) return lastProblem();
  if (!hasOurRules(rules.columnText(0))) return {"its prefs table has rules of its own", true};
  return {};
}

KeyValueStore::Problem KeyValueStore::configureConnection() {
  {
    Statement journal(database_, "PRAGMA journal_mode=WAL");
    if (!journal.valid() || sqlite3_step(journal.get()) != SQLITE_ROW) return lastProblem();
    if (journal.columnText(0) != "wal") return {"it cannot use a write-ahead journal", false};
  }
  // FULL syncs the journal at every commit, so a saved value survives a power cut too.
  return execute("PRAGMA synchronous=FULL") ? Problem{} : lastProblem();
}

bool KeyValueStore::createTable() { return execute(kCreateTable); }

bool KeyValueStore::loadValues() {
  Statement rows(database_, "SELECT key, int_value, text_value FROM prefs");
  if (!rows.valid()) return false;
  int code;
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    std::string key = rows.columnText(0);
    if (sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT || key.empty()) {
      log::warn("Save store: ignoring a row without a key in {}", path_.string());
      continue;
    }
    int intType = sqlite3_column_type(rows.get(), 1);
    int textType = sqlite3_column_type(rows.get(), 2);
    if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
      values_.insert_or_assign(std::move(key), Value(sqlite3_column_int64(rows.get(), 1)));
    } else if (textType == SQLITE_TEXT && intType == SQLITE_NULL) {
      values_.insert_or_assign(std::move(key), Value(rows.columnText(2)));
    } else {
      log::warn("Save store: ignoring key '{}' in {}: it does not hold exactly one integer or text", key,
                path_.string());
    }
  }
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
  std::filesystem::path target = unusedSetAsideName(file, "broken");
  std::error_code error;
  std::filesystem::rename(file, target, error);
  if (error) {
    log::error("Save store: {} is not a usable save store ({}) and could not be moved to {}: {}", file.string(),
               reason, target.string(), error.message());
    return false;
  }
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
  if (std::string failure = writePending(); !failure.empty()) {
    log::error("Save store: saving {} failed: {}; progress is not being saved until it works again", path_.string(),
               failure);
    execute("ROLLBACK");
    return false;
  }
  dirtyKeys_.clear();
  clearAllPending_ = false;
  pendingSeconds_ = 0.0;
  return true;
}

// The reason the write failed, read at the failing call: finalizing a statement clears it.
std::string KeyValueStore::writePending() {
  if (!execute("BEGIN IMMEDIATE")) return lastError();
  if (clearAllPending_ && !execute("DELETE FROM prefs")) return lastError();
  Statement upsert(database_, "INSERT OR REPLACE INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3)");
  Statement remove(database_, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert.valid() || !remove.valid()) return lastError();
  for (const std::string& key : dirtyKeys_) {
    auto found = values_.find(key);
    sqlite3_stmt* statement = found == values_.end() ? remove.get() : upsert.get();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (found != values_.end()) {
      if (const auto* number = std::get_if<std::int64_t>(&found->second)) {
        sqlite3_bind_int64(statement, 2, *number);
      } else {
        const auto& text = std::get<std::string>(found->second);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    if (sqlite3_step(statement) != SQLITE_DONE) return lastError();
  }
  return execute("COMMIT") ? std::string() : lastError();
}

std::string KeyValueStore::backUpTo(const std::filesystem::path& file) {
  if (!isOpen()) return "no store file is open";
  Statement copy(database_, "VACUUM INTO ?1");
  if (!copy.valid()) return lastError();
  const std::string name = file.string();
  sqlite3_bind_text(copy.get(), 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
  return sqlite3_step(copy.get()) == SQLITE_DONE ? std::string() : lastError();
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
  for (const auto& entry : values_) {
    std::visit([&](const auto& stored) { result[entry.first] = stored; }, entry.second);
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

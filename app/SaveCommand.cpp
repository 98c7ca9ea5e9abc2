/*
 * Copies the whole save store into a JSON file and back. An export inspects the store, wraps its
 * values with a format marker and writes them out. An import keeps a fixed order: read, parse and
 * check the file, open the store, back it up, then replace its values in one save. A bad file is
 * therefore turned away before the store is opened.
 */
#include "app/SaveCommand.h"

#include "app/LogToStandardError.h"
#include "core/SaveRules.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SetAsideName.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace sc {

namespace {

constexpr int kFailedExitCode = 1;
constexpr const char* kMarker = "shoalcastSave";
constexpr int kFormat = 1;

// Writes beside the target and renames, so a half-written export never takes the place of a good one.
bool writeWhole(const std::filesystem::path& file, const std::string& text) {
  // The partial file sits in the target's own directory, because a rename cannot be relied on
  // across file systems.
  const std::filesystem::path partial = file.string() + ".partial";
  {
    std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
    stream << text;
    // Pushes the buffered text out now, so that a full disk shows in the stream's state. Leaving
    // the block closes the file before it is renamed.
    stream.flush();
    if (!stream) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) std::filesystem::remove(partial, error);
  return !error;
}

bool readWhole(const std::filesystem::path& file, std::string& text) {
  std::error_code error;
  // On some systems a directory opens like a file and fails only on reading, so it is refused
  // first. An empty file passes as empty text and is left to the parser.
  if (std::filesystem::is_directory(file, error)) return false;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return false;
  std::ostringstream buffer;
  buffer << stream.rdbuf();
  text = std::move(buffer).str();
  return !stream.bad();
}

// Every fault of an export file, each naming its key; none when every value may be imported.
std::vector<std::string> problemsOf(const nlohmann::ordered_json& document) {
  // Returns at once, since without the marker and "values" the rest cannot be judged. The contains
  // test also guards document["values"] below, which must not be asked of a const object that
  // lacks the key.
  if (!document.is_object() || document.value(kMarker, 0) != kFormat || !document.contains("values"))
    return {"not a save exported by shoalcast (expected {\"shoalcastSave\":1,\"values\":{...}})"};
  std::vector<std::string> problems;
  for (const auto& item : document.items())
    if (item.key() != kMarker && item.key() != "values") problems.push_back("unknown field \"" + item.key() + "\"");
  const nlohmann::ordered_json& values = document["values"];
  if (!values.is_object()) return {"\"values\" is not an object"};
  // Faults are gathered instead of stopping at the first: two bad values and one unknown field
  // beside them give the tester three lines.
  for (const auto& item : values.items()) {
    std::string problem = Brindle::Data::SaveRules::problemWith(item.key(), item.value());
    if (!problem.empty()) problems.push_back("\"" + item.key() + "\": " + problem);
  }
  return problems;
}

}  // namespace

int SaveCommand::exportTo(const std::filesystem::path& saveDir, const std::filesystem::path& file, std::ostream& out,
                          std::ostream& errors) {
  LogToStandardError quietOutput;
  KeyValueStore store;
  if (std::string problem = store.inspect(saveDir); !problem.empty()) {
    errors << "shoalcast: cannot read the save store " << store.path().string() << ": " << problem << '\n';
    return kFailedExitCode;
  }
  std::error_code error;
  // A missing store is an error here rather than an export of no values.
  if (!std::filesystem::exists(store.path(), error)) {
    errors << "shoalcast: there is no save store in " << saveDir.string() << " to export\n";
    return kFailedExitCode;
  }
  // The ordered type keeps the marker ahead of the values in the file.
  nlohmann::ordered_json document = {{kMarker, kFormat}, {"values", store.toJson()}};
  if (!writeWhole(file, json_record::dump(document) + "\n")) {
    errors << "shoalcast: cannot write " << file.string() << '\n';
    return kFailedExitCode;
  }
  out << "Exported " << store.keys().size() << " values to " << file.string() << '\n';
  return 0;
}

int SaveCommand::importFrom(const std::filesystem::path& saveDir, const std::filesystem::path& file, std::ostream& out,
                            std::ostream& errors) {
  LogToStandardError quietOutput;
  std::string text;
  if (!readWhole(file, text)) {
    errors << "shoalcast: cannot read " << file.string() << '\n';
    return kFailedExitCode;
  }
  nlohmann::ordered_json document;
  std::string parseError;
  if (!json_record::parse(text, document, &parseError)) {
    errors << "shoalcast: " << file.string() << " is not JSON (" << parseError << "); nothing was imported\n";
    return kFailedExitCode;
  }
  if (std::vector<std::string> problems = problemsOf(document); !problems.empty()) {
    for (const std::string& problem : problems) errors << "shoalcast: " << file.string() << ": " << problem << '\n';
    errors << "shoalcast: nothing was imported\n";
    return kFailedExitCode;
  }

  KeyValueStore store;
  if (!store.open(saveDir)) {
    errors << "shoalcast: cannot write the save store " << store.path().string() << "; nothing was imported\n";
    return kFailedExitCode;
  }
  std::filesystem::path backup;
  // An empty store is not backed up; backup then stays an empty path, which the closing message
  // tests. The copy has to be made before deleteAll.
  if (!store.keys().empty()) {
    backup = unusedSetAsideName(store.path(), "backup");
    if (std::string problem = store.backUpTo(backup); !problem.empty()) {
      errors << "shoalcast: cannot keep the current store as " << backup.string() << " (" << problem
             << "); nothing was imported\n";
      return kFailedExitCode;
    }
  }
  // One transaction: the store holds either all of the old values or all of the new.
  store.deleteAll();
  for (const auto& item : document["values"].items()) {
    // Taking an int checks no range by itself, so this relies on problemsOf having turned away
    // other kinds and values out of bounds.
    if (item.value().is_string())
      store.setText(item.key(), item.value().get<std::string>());
    else
      store.setInt(item.key(), item.value().get<int>());
  }
  if (!store.save()) {
    errors << "shoalcast: cannot write the save store " << store.path().string() << "; it is unchanged\n";
    return kFailedExitCode;
  }
  out << "Imported " << document["values"].size() << " values from " << file.string();
  if (!backup.empty()) out << "; the previous store is kept as " << backup.string();
  out << '\n';
  return 0;
}

}  // namespace sc

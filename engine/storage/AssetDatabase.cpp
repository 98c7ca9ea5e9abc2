/*
 * Loads a folder tree of JSON files into a map keyed by file stem and answers lookups from it.
 * Loading lists the files in sorted order, then reads, parses and stores them one by one; a file
 * that fails leaves a problem behind and the rest still load. Lookups read the map alone, so they
 * reflect the last load and not later changes on disk.
 */
#include "engine/storage/AssetDatabase.h"

#include "engine/storage/JsonRecord.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace sc {

namespace {

// Tests the parts below the root, so a dot folder above the root hides nothing.
bool isHidden(const std::filesystem::path& relative) {
  return std::any_of(relative.begin(), relative.end(),
                     [](const std::filesystem::path& part) { return part.string().starts_with('.'); });
}

bool readWholeFile(const std::filesystem::path& file, std::string& contents) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return false;
  std::ostringstream buffer;
  buffer << stream.rdbuf();
  if (stream.bad()) return false;
  contents = std::move(buffer).str();
  return true;
}

}  // namespace

bool AssetDatabase::load(const std::filesystem::path& rootDirectory) {
  root_ = rootDirectory;
  assets_.clear();
  problems_.clear();
  // With an error code a missing or unreadable root comes back as false instead of an exception.
  std::error_code error;
  if (!std::filesystem::is_directory(root_, error)) {
    report(root_.generic_string(), "asset folder not found");
    return false;
  }
  for (const auto& file : findJsonFiles()) loadFile(file);
  return problems_.empty();
}

// Sorted, so which of two same-named files wins does not depend on the file system's order.
std::vector<std::filesystem::path> AssetDatabase::findJsonFiles() {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  auto options = std::filesystem::directory_options::skip_permission_denied;
  // An error ends the walk early, but files found before it are still returned and loaded.
  for (std::filesystem::recursive_directory_iterator entry(root_, options, error), end; !error && entry != end;
       entry.increment(error)) {
    std::filesystem::path relative = entry->path().lexically_relative(root_);
    std::error_code entryError;
    if (isHidden(relative)) {
      // Must come before the increment that continue leads to, or the walk would enter the hidden
      // folder.
      if (entry->is_directory(entryError)) entry.disable_recursion_pending();
      continue;
    }
    if (entry->path().extension() == ".json" && entry->is_regular_file(entryError)) files.push_back(relative);
  }
  if (error) report(root_.generic_string(), "cannot list the asset folder: " + error.message());
  // For example fish/A.json sorts before plants/A.json, so the fish asset keeps the name A.
  std::sort(files.begin(), files.end());
  return files;
}

void AssetDatabase::loadFile(const std::filesystem::path& relative) {
  std::string file = (root_ / relative).generic_string();
  std::string contents;
  if (!readWholeFile(root_ / relative, contents)) {
    report(file, "cannot read the file");
    return;
  }
  nlohmann::ordered_json json;
  std::string parseError;
  if (!json_record::parse(contents, json, &parseError)) {
    report(file, "not valid JSON: " + parseError);
    return;
  }
  std::string name = relative.stem().string();
  auto taken = assets_.find(name);
  if (taken != assets_.end()) {
    report(file, "asset name '" + name + "' is already used by " + taken->second.file + "; file skipped");
    return;
  }
  // For a/b/C.json the name is C and the kind a/b.
  assets_.emplace(std::move(name), Asset{relative.parent_path().generic_string(), file, std::move(json)});
}

void AssetDatabase::report(std::string file, std::string message) {
  problems_.push_back({std::move(file), "", std::move(message)});
}

bool AssetDatabase::has(std::string_view name) const { return assets_.find(name) != assets_.end(); }

// The pointer refers into the map and dangles after the next load, which clears it.
const nlohmann::ordered_json* AssetDatabase::json(std::string_view name) const {
  auto found = assets_.find(name);
  return found == assets_.end() ? nullptr : &found->second.json;
}

std::string AssetDatabase::kindOf(std::string_view name) const {
  auto found = assets_.find(name);
  return found == assets_.end() ? std::string() : found->second.kind;
}

std::string AssetDatabase::fileOf(std::string_view name) const {
  auto found = assets_.find(name);
  return found == assets_.end() ? std::string() : found->second.file;
}

std::vector<std::string> AssetDatabase::names(std::string_view kind) const {
  std::vector<std::string> result;
  // The map is ordered by name, so the result needs no sort. Kinds match exactly: "a" leaves out
  // assets of kind "a/b".
  for (const auto& [name, asset] : assets_) {
    if (asset.kind == kind) result.push_back(name);
  }
  return result;
}

std::vector<std::string> AssetDatabase::kinds() const {
  // The set both drops repeats and sorts; files directly under the root add the kind "".
  std::set<std::string> unique;
  for (const auto& entry : assets_) unique.insert(entry.second.kind);
  return {unique.begin(), unique.end()};
}

}  // namespace sc

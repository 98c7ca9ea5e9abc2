#pragma once
// The designer data: every .json file under a root folder (the repository's assets/), each one an
// asset named by its file stem. Its kind is its folder relative to the root, so
// assets/species/Clownfish.json is "Clownfish" of kind "species". Save keys are built from asset
// names, so a name must be unique across all folders; a second file with a taken name is reported
// and skipped. Files that cannot be read or parsed are reported (with the parse error's line and
// column) and skipped. Files and folders whose names start with a dot are ignored.

#include "engine/storage/AssetProblem.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class AssetDatabase {
 public:
  // Forgets what was loaded before and reads the tree under rootDirectory. Returns true when no
  // problem was found.
  bool load(const std::filesystem::path& rootDirectory);
  const std::filesystem::path& root() const { return root_; }

  bool has(std::string_view name) const;
  // The parsed contents, or nullptr for an unknown name.
  const nlohmann::ordered_json* json(std::string_view name) const;
  // "" for an unknown name or a file directly under the root.
  std::string kindOf(std::string_view name) const;
  // The file the asset came from (root joined with its relative path), or "" for an unknown name.
  std::string fileOf(std::string_view name) const;
  // Names of one kind, sorted.
  std::vector<std::string> names(std::string_view kind) const;
  // Every kind that holds at least one asset, sorted.
  std::vector<std::string> kinds() const;

  const std::vector<AssetProblem>& problems() const { return problems_; }

 private:
  struct Asset {
    std::string kind;
    std::string file;
    nlohmann::ordered_json json;
  };

  std::vector<std::filesystem::path> findJsonFiles();
  void loadFile(const std::filesystem::path& file);
  void report(std::string file, std::string message);

  std::filesystem::path root_;
  std::map<std::string, Asset, std::less<>> assets_;
  std::vector<AssetProblem> problems_;
};

}  // namespace sc

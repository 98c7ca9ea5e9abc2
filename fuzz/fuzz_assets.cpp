// The designer data: a copy of the game's own assets with one file replaced by the input (or the
// input added as a new file), loaded and put through every check `shoalcast validate` runs. The
// first byte picks the kind, the second the asset of that kind.
#include "app/DesignerDataValidation.h"
#include "engine/storage/AssetDatabase.h"
#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;

// The game's asset files by kind, as paths below the root of the copy.
std::map<std::string, std::vector<fs::path>>& filesByKind() {
  static std::map<std::string, std::vector<fs::path>> files;
  return files;
}

const fs::path& copyRoot() {
  static const fs::path root = sc::fuzz::scratchFolder() / "assets";
  return root;
}

void copyTheGamesAssets() {
  const fs::path source = fs::path(SHOALCAST_SOURCE_DIR) / "assets";
  fs::copy(source, copyRoot(), fs::copy_options::recursive);
  sc::AssetDatabase assets;
  if (!assets.load(copyRoot())) std::abort();
  for (const std::string& kind : assets.kinds())
    for (const std::string& name : assets.names(kind))
      filesByKind()[kind].push_back(fs::path(assets.fileOf(name)).lexically_relative(copyRoot()));
}

std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void write(const fs::path& file, std::string_view contents) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  copyTheGamesAssets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  auto kind = filesByKind().begin();
  std::advance(kind, data[0] % filesByKind().size());
  const std::vector<fs::path>& files = kind->second;
  const std::size_t pick = data[1] % (files.size() + 1);
  const fs::path file = copyRoot() / (pick < files.size() ? files[pick] : fs::path(kind->first) / "FuzzAsset.json");
  const bool replaces = pick < files.size();
  const std::string original = replaces ? contentsOf(file) : std::string();
  write(file, sc::fuzz::text(data + 2, size - 2));

  sc::AssetDatabase assets;
  assets.load(copyRoot());
  for (const sc::AssetProblem& problem : validateDesignerData(assets))
    sc::fuzz::require(!problem.file.empty() && !problem.message.empty(), "a problem names its file and fault");

  if (replaces) {
    write(file, original);
  } else {
    fs::remove(file);
  }
  return 0;
}

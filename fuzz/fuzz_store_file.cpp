// The save store's file: any bytes at prefs.sqlite3. Looking at it (as `shoalcast prefs` does)
// changes nothing; opening it keeps its values, moves it aside whole, or (for a reason SQLite puts
// outside the file) leaves it untouched; what is set in an open store saves and reads back.
#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool movedAsideWhole(const fs::path& folder, const std::string& original) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".broken-") == std::string::npos) continue;
    if (entry.path().extension() == ".sqlite3-wal" || entry.path().string().ends_with("-wal") ||
        entry.path().string().ends_with("-shm"))
      continue;
    return contentsOf(entry.path()) == original;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path folder = sc::fuzz::scratchFolder();
  sc::fuzz::emptyFolder(folder);
  const fs::path file = folder / sc::KeyValueStore::kFileName;
  const std::string original(sc::fuzz::text(data, size));
  std::ofstream(file, std::ios::binary) << original;

  sc::KeyValueStore looked;
  const std::string problem = looked.inspect(folder);
  sc::json_record::dump(looked.toJson());
  sc::fuzz::require(contentsOf(file) == original, "looking at the store changes nothing");
  sc::fuzz::require(namesIn(folder) == std::vector<std::string>{sc::KeyValueStore::kFileName},
                    "looking at the store leaves no file behind");

  sc::KeyValueStore store;
  if (!store.open(folder)) {
    // SQLite gave a reason outside the file (a damaged header can read as "out of memory"): the
    // file is kept as it is, never moved aside on a guess.
    sc::fuzz::require(contentsOf(file) == original, "a store that did not open is left untouched");
    return 0;
  }
  const bool keptInPlace = fs::exists(file) && contentsOf(file).size() > 0 && !movedAsideWhole(folder, original);
  if (problem.empty() && keptInPlace) {
    sc::fuzz::require(store.toJson() == looked.toJson(), "opening reads what looking read");
  } else if (!keptInPlace) {
    sc::fuzz::require(original.empty() || movedAsideWhole(folder, original), "a store moved aside is kept whole");
  }
  const nlohmann::ordered_json before = store.toJson();
  store.setInt("FuzzCounter", 7);
  store.setText("FuzzText", "\xff not UTF-8");
  sc::fuzz::require(store.save(), "a store that opened saves");
  store.close();

  sc::KeyValueStore reopened;
  sc::fuzz::require(reopened.open(folder), "a saved store opens again");
  sc::fuzz::require(reopened.getInt("FuzzCounter") == 7, "a saved integer reads back");
  sc::fuzz::require(reopened.getText("FuzzText") == "\xff not UTF-8", "a saved text reads back");
  nlohmann::ordered_json after = reopened.toJson();
  after.erase("FuzzCounter");
  after.erase("FuzzText");
  nlohmann::ordered_json kept = before;
  kept.erase("FuzzCounter");
  kept.erase("FuzzText");
  sc::fuzz::require(after == kept, "saving keeps every other value");
  sc::json_record::dump(after);
  return 0;
}

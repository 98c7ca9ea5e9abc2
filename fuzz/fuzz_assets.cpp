// The designer data: the game's own assets with one of them replaced by the input (or the input
// added as a new asset), then every check `shoalcast validate` runs. The first byte picks the kind,
// the second the asset of that kind.
#include "app/DesignerDataValidation.h"
#include "engine/storage/AssetDatabase.h"
#include "fuzz/FuzzSupport.h"

namespace {

const sc::AssetDatabase& gameAssets() {
  static const sc::AssetDatabase assets = [] {
    sc::AssetDatabase loaded;
    if (!loaded.load(std::filesystem::path(SHOALCAST_SOURCE_DIR) / "assets")) std::abort();
    return loaded;
  }();
  return assets;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::silenceLog();
  gameAssets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  sc::AssetDatabase assets = gameAssets();
  const std::vector<std::string> kinds = assets.kinds();
  const std::string& kind = kinds[data[0] % kinds.size()];
  const std::vector<std::string> names = assets.names(kind);
  const std::size_t pick = data[1] % (names.size() + 1);
  const std::string name = pick < names.size() ? names[pick] : "FuzzAsset";
  const std::filesystem::path relative = std::filesystem::path(kind) / (name + ".json");
  assets.add(relative, sc::fuzz::text(data + 2, size - 2));
  for (const sc::AssetProblem& problem : validateDesignerData(assets))
    sc::fuzz::require(!problem.file.empty() && !problem.message.empty(), "a problem names its file and fault");
  return 0;
}

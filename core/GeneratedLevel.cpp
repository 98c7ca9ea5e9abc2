/*
 * Loads the flock-path list and builds a generated level from it. Init hangs two children under
 * the level: the last place in the controller's unlocked list, then the flock path chosen by
 * GetFlockPath. The two are independent, so a missing place is logged and the flock path is still
 * built. The choice depends on the fisher upgrade and the rubbish-panel key in the store, which
 * are read again at each call.
 */
#include "core/GeneratedLevel.h"

#include "core/PrefsKeys.h"
#include "core/Runtime.h"
#include "core/Zoning.h"
#include "core/ZoningController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/FieldReader.h"

#include <algorithm>

namespace Brindle::Gameplay {

FlockPathsData FlockPathsData::Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                    std::string_view assetName) {
  FlockPathsData data;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the flock paths of generated levels"});
    return data;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("FlockPaths");
  data.FlockPaths = asset.texts("FlockPaths");
  asset.reportUnreadFields();
  // A short list is reported but still returned; GetFlockPath answers a single entry with that
  // entry.
  if (data.FlockPaths.size() < kMinimumPaths)
    problems.push_back({asset.file(), "FlockPaths", "a generated level needs at least two flock paths"});
  return data;
}

Zoning* GeneratedLevel::Zoning() const { return zoning_.get(); }

void GeneratedLevel::Init(int levelIndex) {
  ZoningController* zonings = ZoningController::Instance();
  std::vector<ZoningData*> unlocked = zonings ? zonings->GetUnlockedZonings() : std::vector<ZoningData*>{};
  if (unlocked.empty()) {
    sc::log::error("error: a generated level needs an unlocked place, and there is none");
  } else if (sc::GameObject* place = world().instantiate(unlocked.back()->Prefab, &transform())) {
    zoning_ = place->getComponent<Brindle::Gameplay::Zoning>();
  }
  const std::string path = GetFlockPath(levelIndex);
  if (path.empty()) return;
  flockPath_ = world().instantiate(path, &transform());
  if (flockPath_ && m_StockFlockPath) m_StockFlockPath(*flockPath_);
}

std::string GeneratedLevel::GetFlockPath(int maxExclusive) const {
  const std::vector<std::string>& paths = m_FlockPaths.FlockPaths;
  if (paths.empty()) {
    sc::log::error("error: a generated level has no flock path to choose from");
    return {};
  }
  const sc::KeyValueStore& store = Runtime::store();
  if (store.getInt(Data::PrefsKeys::FisherUpgrade, 0) <= 0 || paths.size() < FlockPathsData::kMinimumPaths)
    return paths[0];
  if (!store.hasKey(Data::PrefsKeys::FirstTimeRubbishPanel)) return paths[1];
  // Caps the bound at the last index: with five paths, maxExclusive 9 gives m = 4 and maxExclusive
  // 2 gives m = 2. Zero or a negative value skips the draw and takes the first path.
  const int m = std::min(maxExclusive, static_cast<int>(paths.size()) - 1);
  const int k = m > 0 ? world().random().range(0, m) : 0;
  return paths[static_cast<std::size_t>(k)];
}

}  // namespace Brindle::Gameplay

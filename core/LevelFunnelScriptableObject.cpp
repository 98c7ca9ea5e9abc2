/*
 * Reads one funnel asset into its name and ordered list of level template names. The name is set
 * before the lookup, so a funnel whose asset is absent still carries it, with an empty list; the
 * template names are taken as they are, without a check that they exist.
 */
#include "core/LevelFunnelScriptableObject.h"

#include "engine/storage/FieldReader.h"

namespace Brindle::Gameplay {

LevelFunnelScriptableObject LevelFunnelScriptableObject::Load(const sc::AssetDatabase& assets,
                                                              std::string_view assetName,
                                                              std::vector<sc::AssetProblem>& problems) {
  LevelFunnelScriptableObject funnel{std::string(assetName), {}};
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "funnels" / (funnel.name + ".json")).string(), "", "missing: the level funnel"});
    return funnel;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("levelSet");
  funnel.levelSet = asset.texts("levelSet");
  asset.reportUnreadFields();
  return funnel;
}

}  // namespace Brindle::Gameplay

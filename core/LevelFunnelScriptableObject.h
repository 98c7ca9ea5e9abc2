#pragma once
// One funnel: the ordered level templates a player goes through, read from
// assets/funnels/<Name>.json: {"levelSet": ["Level_01", "Level_02", ...]}. Each name is a level
// template registered from assets/levels/ (see LevelTemplates).

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

struct LevelFunnelScriptableObject {
  std::string name;
  std::vector<std::string> levelSet;

  // Faults go to problems; an absent asset gives an empty funnel.
  static LevelFunnelScriptableObject Load(const sc::AssetDatabase& assets, std::string_view assetName,
                                          std::vector<sc::AssetProblem>& problems);
};

}  // namespace Brindle::Gameplay

#pragma once
// The fisherman's skins, read from assets/config/Skins.json:
//   {"skinDatas": [{"Name": "skin_fisher", "UnlockLevel": 1, "Icon": "portraits/Fisher",
//                   "IconFull": "portraits/Fisher", "Visual": "Skin/Fisher",
//                   "Look": {"hat": "SunHat", "outfit": "Overalls", "shirt": "#EE6B29", ...}}, ...]}
// The look's colours are "#RRGGBB" (skin, shirt, trousers, boots, hat, accent; each optional, the
// everyday look's colour when left out). Skin 0 is everybody's; the others follow in rising
// UnlockLevel order.

#include "data/SkinData.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Data {

class SkinsDataScriptableObject {
 public:
  static constexpr std::string_view kAssetName = "Skins";

  std::vector<SkinData> _skinDatas;

  const std::vector<SkinData>& SkinDatas() const { return _skinDatas; }
  // The skin of that index, or null outside the list.
  const SkinData* At(int index) const;

  // Faults go to problems; an absent asset is one of them and gives no skins.
  static SkinsDataScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                        std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static SkinsDataScriptableObject Load(const sc::AssetDatabase& assets, std::string_view assetName = kAssetName);
};

// `shoalcast validate`: at least two skins in rising UnlockLevel order, every icon drawn, every
// model template named once.
void validateSkins(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Data

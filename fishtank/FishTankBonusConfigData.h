#pragma once
// One tank bonus as the designers describe it, read from assets/bonuses/<Name>.json:
//   {"kind": "SlowMotion", "glyph": "◷", "activeVisual": "icons/Star",
//    "activeBackgroundColor": [0.3, 0.8, 0.4, 1], "notActiveBackgroundColor": [0.4, 0.4, 0.45, 1],
//    "TimeMultiplier": 0.33, "ActivationTime": 0.5}
// "kind" picks the description's class: "SlowMotion", "Recycler", "AdditionalNet" or "NotBonus";
// the last two only mark the happiness bar. Its place in the happiness asset's "bonuses" list sets
// the happiness the bonus needs (HappyBonusManager). The visuals are sprite names; an empty one
// hides the marker's icon, and "glyph" is drawn on the marker in the bonus's colours.

#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sc {
class FieldReader;
}

namespace Kestrel::FishTank {

class FishTankBonusConfigData {
 public:
  static constexpr std::string_view kKind = "bonuses";

  virtual ~FishTankBonusConfigData() = default;

  std::string assetName;
  std::string ActiveVisual;
  std::string NotActiveVisual;
  sc::Color ActiveBackgroundColor{0.35f, 0.78f, 0.45f, 1.0f};
  sc::Color NotActiveBackgroundColor{0.42f, 0.44f, 0.5f, 1.0f};
  std::string m_Glyph;

  // Null (with a problem) when the asset is missing or its kind is unknown.
  static std::shared_ptr<FishTankBonusConfigData> Load(const sc::AssetDatabase& assets, std::string_view name,
                                                       std::vector<sc::AssetProblem>& problems);

 protected:
  // The fields of a kind beyond the common ones.
  virtual void ReadKindFields(sc::FieldReader&) {}
};

}  // namespace Kestrel::FishTank

#pragma once
// One place of the generated levels, read from assets/zonings/<Name>.json:
//   {"icon": "ZoneIcon_Lagoon", "prefab": "Place_Lagoon",
//    "place": {"props": ["Prop_Rock", ...], "radius": 3, "propAreaCenter": [0, 0, 12]}}
// "prefab" names the place's template, built from "place" (see LevelTemplates). Whether the
// place is unlocked is saved as JSON under the asset's name followed by "SaveKey"; the place with
// index 0 is unlocked from the start.

#include "core/FisherRewardProgress.h"
#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

class ZoningData : public FisherRewardProgress {
 public:
  static constexpr std::string_view kKind = "zonings";

  // The saved state of a place.
  struct PersistentFishData {
    bool IsUnlocked = false;
    template <class V>
    void visit(V& v) {
      v("IsUnlocked", IsUnlocked);
    }
  };

  // How the place's template scatters its props.
  struct PlaceLayout {
    std::vector<std::string> props;
    float radius = 3.0f;
    sc::Vec3 propAreaCenter{0.0f};
  };

  std::string name;
  std::string m_Icon;
  std::string Prefab;
  PlaceLayout place;
  int Index = 0;
  PersistentFishData SaveInfo;

  static constexpr std::string_view kRewardName = "New Location Discovered! New Fishes";
  const std::string& Icon() const override { return m_Icon; }
  void Icon(std::string icon) override { m_Icon = std::move(icon); }
  std::string_view Name() const override { return kRewardName; }

  // The number of places visited, "NbPlacesVisitedKey" (1 when absent).
  static int NbPlacesVisited();
  static void NbPlacesVisited(int count);

  std::string SaveKey() const;
  // Keeps the index, then reads the saved record, or makes a new one unlocked only for index 0.
  void Load(int index);
  void Save() const;
  // The progression reward: unlocks the place and counts one more place visited.
  void GiveReward() override;

  // Faults go to problems.
  static ZoningData Read(const sc::AssetDatabase& assets, std::string_view assetName,
                         std::vector<sc::AssetProblem>& problems);
};

}  // namespace Brindle::Gameplay

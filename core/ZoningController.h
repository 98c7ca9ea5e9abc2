#pragma once
// The places of the generated levels, in order, with their saved unlocked state. One per game
// scene, reached through Instance.

#include "core/SingletonMB.h"
#include "core/ZoningData.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

class ZoningController : public Kestrel::Pattern::SingletonMB<ZoningController> {
 public:
  // The order of the places: assets/config/ZoningList.json, {"zonings": ["Lagoon", "Reef", ...]}.
  static constexpr std::string_view kListAssetName = "ZoningList";

  std::vector<ZoningData> m_Zonings;

  // The places in list order; faults go to problems.
  static std::vector<ZoningData> ReadZonings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);
  // As above; faults are logged.
  static std::vector<ZoningData> ReadZonings(const sc::AssetDatabase& assets);

  std::vector<ZoningData>& Zonings() { return m_Zonings; }
  // The unlocked places, in array order.
  std::vector<ZoningData*> GetUnlockedZonings();

 protected:
  void OnCreate() override;
};

// `shoalcast validate`: the list names places of assets/zonings/, at least one, each with props.
void validateZonings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay

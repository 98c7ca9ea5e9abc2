/*
 * Reads the ordered list of places and each place it names, collecting faults instead of stopping,
 * and restores saved state when the controller is created. The reader that logs and the validation
 * both go through the reader that collects, so they apply the same checks; validation adds one of
 * its own for places without props.
 */
#include "core/ZoningController.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Brindle::Gameplay {

void ZoningController::OnCreate() {
  // Only places already in m_Zonings get their saved state here; one added later needs its own
  // Load.
  for (std::size_t i = 0; i < m_Zonings.size(); ++i) m_Zonings[i].Load(static_cast<int>(i));
}

std::vector<ZoningData*> ZoningController::GetUnlockedZonings() {
  std::vector<ZoningData*> unlocked;
  // Taken by reference because the result points into m_Zonings; adding or removing places there
  // can leave the pointers dangling.
  for (ZoningData& zoning : m_Zonings)
    if (zoning.SaveInfo.IsUnlocked) unlocked.push_back(&zoning);
  return unlocked;
}

std::vector<ZoningData> ZoningController::ReadZonings(const sc::AssetDatabase& assets,
                                                      std::vector<sc::AssetProblem>& problems) {
  std::vector<ZoningData> zonings;
  const nlohmann::ordered_json* json = assets.json(kListAssetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(kListAssetName) + ".json")).string(), "",
                        "missing: the order of the places"});
    return zonings;
  }
  sc::FieldReader list(assets.fileOf(kListAssetName), *json, problems);
  list.require("zonings");
  const std::vector<std::string> names = list.texts("zonings");
  list.reportUnreadFields();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Checked before reading, so a wrong name is reported at its list position, zonings[2] for the
    // third, and left out. The places after it move up one index.
    if (assets.kindOf(names[i]) != ZoningData::kKind) {
      problems.push_back({list.file(), "zonings[" + std::to_string(i) + "]",
                          "'" + names[i] + "' is not a place of assets/zonings/"});
      continue;
    }
    zonings.push_back(ZoningData::Read(assets, names[i], problems));
  }
  if (zonings.empty()) problems.push_back({list.file(), "zonings", "a generated level needs at least one place"});
  return zonings;
}

std::vector<ZoningData> ZoningController::ReadZonings(const sc::AssetDatabase& assets) {
  std::vector<sc::AssetProblem> problems;
  std::vector<ZoningData> zonings = ReadZonings(assets, problems);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return zonings;
}

void validateZonings(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  for (const ZoningData& zoning : ZoningController::ReadZonings(assets, problems))
    if (zoning.place.props.empty())
      problems.push_back({assets.fileOf(zoning.name), "place.props", "a place needs props to scatter"});
}

}  // namespace Brindle::Gameplay

#pragma once
// The translation table, a designer data asset (assets/localization/LocData.json):
//   {"selectedSheetIndex": 0,
//    "sheetVersions": [{"name": "...", "languageCodes": ["EN", "FR", ...],
//                       "translationRows": [{"key": "claim", "translations": ["Claim", "Récupérer", ...]}]}]}

#include "engine/core/Event.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"
#include "ui/localization/LocalizationSheet.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Kestrel::Distribution {

class LocalizationData {
 public:
  static constexpr std::string_view kAssetName = "LocData";

  int selectedSheetIndex = -1;
  std::vector<LocalizationSheet> sheetVersions;

  // Nothing when the index is negative or there is no sheet; an index past the end selects the
  // last sheet.
  const LocalizationSheet* SelectedSheet() const;

  // Raised by whoever replaces the table while the game runs, so that the texts follow it.
  static inline sc::Event<> OnSheetChanged;

  // Nothing when there is no such asset; the faults of one that is there go to problems.
  static std::optional<LocalizationData> Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                              std::string_view assetName = kAssetName);
};

// The table must exist and have a selected sheet without faults (see LocalizationSheet::FindFaults).
void validateLocalization(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Kestrel::Distribution

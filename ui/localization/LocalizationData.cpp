/*
 * Turns the designer's JSON table into sheets of rows and checks it. Load walks the asset with one
 * reader per JSON object; readSheet and readCells fill the sheets, and faults met on the way are
 * appended to the caller's problems while reading goes on. validateLocalization goes through the
 * same Load and then asks only the selected sheet for its faults, so duplicate keys in a sheet
 * that is not selected are not reported.
 */
#include "ui/localization/LocalizationData.h"

#include "engine/core/StaticState.h"
#include "engine/storage/FieldReader.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <string>

namespace Kestrel::Distribution {

namespace {

// A reader with an empty path gives the bare field name, without a leading dot; path "a.b" and
// field "translations" give "a.b.translations".
std::string fieldOf(const sc::FieldReader& reader, std::string_view field) {
  return reader.path().empty() ? std::string(field) : fmt::format("{}.{}", reader.path(), field);
}

// Read by position: a cell left out would move every later translation into the wrong language.
std::vector<std::string> readCells(sc::FieldReader& row, std::vector<sc::AssetProblem>& problems) {
  const nlohmann::ordered_json& cells = row.array("translations");
  std::vector<std::string> translations;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].is_string()) {
      translations.push_back(cells[i].get<std::string>());
    } else {
      // The index in the report is the cell's column: ["Claim", 7, "Fordern"] reports
      // translations[1] and yields "Claim", "", "Fordern", so the third cell keeps its language.
      problems.push_back({row.file(), fmt::format("{}[{}]", fieldOf(row, "translations"), i),
                          "expected a string; read as empty"});
      translations.emplace_back();
    }
  }
  return translations;
}

LocalizationSheet readSheet(sc::FieldReader& reader, std::vector<sc::AssetProblem>& problems) {
  LocalizationSheet sheet;
  sheet.name = reader.text("name");
  reader.require("languageCodes");
  sheet.languageCodes = reader.texts("languageCodes");
  reader.require("translationRows");
  for (sc::FieldReader& row : reader.objects("translationRows")) {
    row.require("key");
    row.require("translations");
    sheet.translationRows.push_back({row.text("key"), readCells(row, problems)});
    row.reportUnreadFields();
  }
  reader.reportUnreadFields();
  return sheet;
}

}  // namespace

const LocalizationSheet* LocalizationData::SelectedSheet() const {
  // Both tests must come before the clamp: -1 cast to size_t would be huge and pick the last
  // sheet, and size() - 1 would wrap on an empty vector. With three sheets, index 7 becomes min(7,
  // 2) = 2. The pointer leads into sheetVersions and is valid only while that vector is alive and
  // unchanged.
  if (selectedSheetIndex < 0 || sheetVersions.empty()) return nullptr;
  return &sheetVersions[std::min<std::size_t>(static_cast<std::size_t>(selectedSheetIndex), sheetVersions.size() - 1)];
}

std::optional<LocalizationData> LocalizationData::Load(const sc::AssetDatabase& assets,
                                                       std::vector<sc::AssetProblem>& problems,
                                                       std::string_view assetName) {
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) return std::nullopt;
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  LocalizationData data;
  // The member's own -1 serves as the default, so a table that leaves the index out has no
  // selected sheet.
  data.selectedSheetIndex = asset.integer("selectedSheetIndex", data.selectedSheetIndex, -1);
  asset.require("sheetVersions");
  for (sc::FieldReader& sheet : asset.objects("sheetVersions")) data.sheetVersions.push_back(readSheet(sheet, problems));
  asset.reportUnreadFields();
  return data;
}

void validateLocalization(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  const std::optional<LocalizationData> data = LocalizationData::Load(assets, problems);
  // fileOf is asked only for an asset that exists; otherwise the expected path is put together
  // here, so that the report of a missing table still names a file.
  const std::string file = assets.has(LocalizationData::kAssetName)
                               ? assets.fileOf(LocalizationData::kAssetName)
                               : (assets.root() / "localization" / "LocData.json").string();
  if (!data) {
    problems.push_back({file, "", "missing: the translation table"});
    return;
  }
  const LocalizationSheet* sheet = data->SelectedSheet();
  if (!sheet) {
    problems.push_back({file, "selectedSheetIndex", "no sheet is selected"});
    return;
  }
  // The position really used, taken from the pointer's distance to the first sheet:
  // selectedSheetIndex may lie past the end, and the report has to name the sheet that was
  // checked.
  const std::size_t index = static_cast<std::size_t>(sheet - data->sheetVersions.data());
  for (const LocalizationSheet::Fault& fault : sheet->FindFaults())
    problems.push_back({file, fmt::format("sheetVersions[{}].{}", index, fault.field), fault.message});
}

// Back as a new process finds them (sc::StaticState).
namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation;
// nothing reads its value.
[[maybe_unused]] const bool kLocalizationDataStaticsOwned = sc::StaticState::registerReset("LocalizationData", [] {
  LocalizationData::OnSheetChanged.clear();
});
}  // namespace

}  // namespace Kestrel::Distribution

/*
 * Turns the colour scheme asset into structs, collecting faults in a list instead of stopping at
 * the first. The load that takes a problem list does the reading; the logging load and the
 * validator both go through it, so they judge the asset alike. A faulty colour is dropped while
 * the rest of its scheme is kept.
 */
#include "core/ColorSchemesScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/storage/FieldReader.h"

#include <string>

namespace Brindle::Gameplay {

namespace {

std::vector<sc::Color> readColors(sc::FieldReader& scheme, std::vector<sc::AssetProblem>& problems) {
  std::vector<sc::Color> colors;
  const nlohmann::ordered_json& list = scheme.array("colors");
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Path for the fault report: colors[2] on its own, or with the parent's path and a dot in
    // front when there is one.
    const std::string field = (scheme.path().empty() ? "" : scheme.path() + ".") + "colors[" + std::to_string(i) + "]";
    const nlohmann::ordered_json& entry = list[i];
    const bool shaped = entry.is_array() && (entry.size() == 3 || entry.size() == 4);
    bool numeric = shaped;
    // Stops at the first component that is not a number from 0 to 1. A badly shaped entry skips
    // the loop, so a non-array is never indexed.
    for (std::size_t c = 0; numeric && c < entry.size(); ++c)
      numeric = entry[c].is_number() && entry[c].get<double>() >= 0.0 && entry[c].get<double>() <= 1.0;
    if (!numeric) {
      problems.push_back({scheme.file(), field, "expected [r, g, b] or [r, g, b, a] with values from 0 to 1"});
      // Skipping closes the gap: if entry 1 of three is faulty, entry 2 ends up at index 1.
      continue;
    }
    colors.push_back({entry[0].get<float>(), entry[1].get<float>(), entry[2].get<float>(),
                      entry.size() == 4 ? entry[3].get<float>() : 1.0f});
  }
  return colors;
}

}  // namespace

ColorSchemesScriptableObject ColorSchemesScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                std::vector<sc::AssetProblem>& problems,
                                                                std::string_view assetName) {
  ColorSchemesScriptableObject data;
  const nlohmann::ordered_json* json = assets.json(assetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(assetName) + ".json")).string(), "",
                        "missing: the colour schemes"});
    return data;
  }
  sc::FieldReader asset(assets.fileOf(assetName), *json, problems);
  asset.require("colorSchemes");
  for (sc::FieldReader& entry : asset.objects("colorSchemes")) {
    ColorScheme scheme;
    scheme._colors = readColors(entry, problems);
    scheme._materials = entry.texts("materials");
    // Comes after both reads, so that colors and materials do not count as unread.
    entry.reportUnreadFields();
    data.colorSchemes.push_back(std::move(scheme));
  }
  asset.reportUnreadFields();
  return data;
}

ColorSchemesScriptableObject ColorSchemesScriptableObject::Load(const sc::AssetDatabase& assets,
                                                                std::string_view assetName) {
  std::vector<sc::AssetProblem> problems;
  ColorSchemesScriptableObject data = Load(assets, problems, assetName);
  for (const sc::AssetProblem& problem : problems) sc::log::warn("warning: {}", problem.describe());
  return data;
}

void validateColorSchemes(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  const ColorSchemesScriptableObject data = ColorSchemesScriptableObject::Load(assets, problems);
  // An absent asset was already reported by Load, so its empty list is not reported a second time.
  if (assets.has(ColorSchemesScriptableObject::kAssetName) && data.colorSchemes.empty())
    problems.push_back({assets.fileOf(ColorSchemesScriptableObject::kAssetName), "colorSchemes", "holds no scheme"});
}

}  // namespace Brindle::Gameplay

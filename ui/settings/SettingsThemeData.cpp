/*
 * Turns the ThemeData JSON asset into a list of colour themes, gathering what is wrong with it in
 * problems rather than stopping. A bad or absent colour keeps the struct's default, so a theme
 * entry still yields a complete theme. SettingsColor and validateSettingsThemes both read through
 * LoadAll.
 */
#include "ui/settings/SettingsThemeData.h"

#include "engine/storage/FieldReader.h"

#include <string>

namespace Kestrel::Visual::UI {

namespace {

sc::Color readColor(sc::FieldReader& theme, std::string_view field, sc::Color fallback,
                    std::vector<sc::AssetProblem>& problems) {
  if (!theme.require(field)) return fallback;
  const std::vector<float> parts = theme.numbers(field, 0.0f, 1.0f);
  // Three numbers get an alpha of 1, so [0.1, 0.2, 0.3] becomes opaque; two or five are reported
  // and the fallback is used.
  if (parts.size() != 3 && parts.size() != 4) {
    problems.push_back({theme.file(), (theme.path().empty() ? "" : theme.path() + ".") + std::string(field),
                        "expected a colour as [r, g, b] or [r, g, b, a], each from 0 to 1"});
    return fallback;
  }
  return {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1.0f};
}

}  // namespace

std::vector<SettingsThemeData> SettingsThemeData::LoadAll(const sc::AssetDatabase& assets,
                                                          std::vector<sc::AssetProblem>& problems) {
  std::vector<SettingsThemeData> themes;
  const nlohmann::ordered_json* json = assets.json(kAssetName);
  if (!json) {
    problems.push_back({(assets.root() / "config" / (std::string(kAssetName) + ".json")).string(), "",
                        "missing: the settings popup's colours"});
    return themes;
  }
  sc::FieldReader asset(assets.fileOf(kAssetName), *json, problems);
  asset.require("themes");
  for (sc::FieldReader& entry : asset.objects("themes")) {
    SettingsThemeData theme;
    theme._mainColor = readColor(entry, "_mainColor", theme._mainColor, problems);
    theme._secondaryColor = readColor(entry, "_secondaryColor", theme._secondaryColor, problems);
    // Must follow the two reads above, or the fields they take would count as unread.
    entry.reportUnreadFields();
    themes.push_back(theme);
  }
  asset.reportUnreadFields();
  return themes;
}

void validateSettingsThemes(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems) {
  // The themes are dropped; the caller wants the problems.
  SettingsThemeData::LoadAll(assets, problems);
}

}  // namespace Kestrel::Visual::UI

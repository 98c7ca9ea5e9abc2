#pragma once
// The colours of the settings popup, designer data: assets/config/ThemeData.json holds the themes
// named "ThemeData", of which the game uses the first. Each colour is [r, g, b] or [r, g, b, a].

#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Kestrel::Visual::UI {

struct SettingsThemeData {
  static constexpr std::string_view kAssetName = "ThemeData";

  sc::Color _mainColor{0.06f, 0.15f, 0.27f, 1.0f};
  sc::Color _secondaryColor{0.12f, 0.27f, 0.44f, 1.0f};

  sc::Color MainColor() const { return _mainColor; }
  sc::Color SecondaryColor() const { return _secondaryColor; }

  // Every theme of the asset, in its order; none when it is missing (told in problems).
  static std::vector<SettingsThemeData> LoadAll(const sc::AssetDatabase& assets,
                                                std::vector<sc::AssetProblem>& problems);
};

void validateSettingsThemes(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Kestrel::Visual::UI

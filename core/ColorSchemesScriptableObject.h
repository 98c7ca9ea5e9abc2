#pragma once
// The colour schemes the levels cycle through, read from assets/config/ColorSchemes.json:
//   {"colorSchemes": [{"colors": [[0.2, 0.5, 0.8, 1], ...], "materials": ["Water", ...]}, ...]}
// Colours are [r, g, b] or [r, g, b, a], each 0 to 1.

#include "core/ColorScheme.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace Brindle::Gameplay {

struct ColorSchemesScriptableObject {
  static constexpr std::string_view kAssetName = "ColorSchemes";

  std::vector<ColorScheme> colorSchemes;

  // Faults go to problems; an absent asset is one of them and gives no scheme.
  static ColorSchemesScriptableObject Load(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems,
                                           std::string_view assetName = kAssetName);
  // As above; faults are logged.
  static ColorSchemesScriptableObject Load(const sc::AssetDatabase& assets, std::string_view assetName = kAssetName);
};

// `shoalcast validate`: the schemes read cleanly and there is at least one, since the colour
// index is taken modulo their number.
void validateColorSchemes(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay

#pragma once
// Registers the level templates of the designer data with the world:
//   - every assets/levels/<Name>.json becomes the template <Name>: a root carrying its LevelData,
//     with the level's flocks (templates named in "flocks") and its magnet point as children:
//       {"isBonus": false, "mapIslandTemplate": "Island_Sandbar",
//        "energyBarrel": {"template": "EnergyBarrel", "horizontalSpawnRange": [-6, 6],
//                         "verticalSpawnRange": [9, 15], "moveSpeed": 12},
//        "fishPositionsInAquarium": [[-1.5, 0.4, 0], ...], "fishScalesInAquarium": [[1, 1, 1], ...],
//        "magnetSpawnPoint": [2.5, 0, 8], "flocks": []}
//     ("magnetSpawnPoint" may be left out);
//   - every place of assets/zonings/ becomes the template its "prefab" names, with its props;
//   - "GeneratedLevel", the root of the experienced-fisher variant's levels.

#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string_view>
#include <vector>

namespace sc {
class FieldReader;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class LevelTemplates {
 public:
  static constexpr std::string_view kLevelKind = "levels";
  static constexpr std::string_view kGeneratedLevelTemplate = "GeneratedLevel";
  // One character per target is stored, so a level offers at most this many.
  static constexpr std::size_t kMaxTargets = 18;

  // Faults of the data are logged.
  static void Register(sc::World& world, const sc::AssetDatabase& assets);

  // A point written [x, y, z]; absent: fallback; anything else is reported and gives fallback.
  static sc::Vec3 ReadPoint(sc::FieldReader& reader, std::string_view field, sc::Vec3 fallback,
                            std::vector<sc::AssetProblem>& problems);
  static std::vector<sc::Vec3> ReadPoints(sc::FieldReader& reader, std::string_view field,
                                          std::vector<sc::AssetProblem>& problems);
};

// `shoalcast validate`: every level reads cleanly and offers at most eighteen targets, with one
// scale per fish position; the flock paths of generated levels name levels.
void validateLevelTemplates(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay

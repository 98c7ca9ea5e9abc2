#pragma once
// Registers the level templates of the designer data with the world:
//   - every assets/levels/<Name>.json becomes the template <Name>: a root carrying its LevelData,
//     with the level's schools and its magnet point as children:
//       {"isBonus": false, "mapIslandTemplate": "Island_Sandbar",
//        "energyBarrel": {"template": "EnergyBarrel", "horizontalSpawnRange": [-6, 6],
//                         "verticalSpawnRange": [9, 15], "moveSpeed": 12},
//        "fishPositionsInAquarium": [[-1.5, 0.4, 0], ...], "fishScalesInAquarium": [[1, 1, 1], ...],
//        "magnetSpawnPoint": [2.5, 0, 8],
//        "flocks": [{"school": "SardineSchool", "position": [0, 0, 5], "area": [6, 4], "count": 20}],
//        "rubbish": [{"template": "Rubbish_Can", "targetAmount": 2, "position": [3, 0, 4],
//                     "area": [3, 2], "count": 4}]}
//     ("magnetSpawnPoint", "rubbish" and a placement's "count" may be left out). A placement puts
//     the school's centre at "position" (level space) and lets it wander over "area" (width along
//     x, depth along z); "count" replaces the profile's number of fish. A rubbish placement is a
//     school of that one rubbish kind. A fish placement may also give a closed "path" of points
//     (level space) that the whole school swims round, and "onePointMoveDuration" (seconds per
//     point, 1 when left out). Every school lands in LevelData::FishFlockControllers in this
//     order, fish schools first;
//   - every place of assets/zonings/ becomes the template its "prefab" names, with its props;
//   - "GeneratedLevel", the root of the experienced-fisher variant's levels; the levels its flock
//     paths name also carry a FlockPath, which stocks their schools when the level is generated.

#include "core/LevelsScriptableObject.h"
#include "engine/math/Types.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <string>
#include <string_view>
#include <vector>

namespace sc {
class FieldReader;
class World;
}  // namespace sc

namespace Brindle::Gameplay {

class LevelTemplates {
 public:
  static constexpr std::string_view kLevelKind = LevelsScriptableObject::kLevelKind;
  static constexpr std::string_view kGeneratedLevelTemplate = "GeneratedLevel";
  // One character per target is stored, so a level offers at most this many.
  static constexpr std::size_t kMaxTargets = 18;

  struct FlockPlacement {
    std::string templateName;
    bool isRubbish = false;
    int targetAmount = 1;  // rubbish only: a fish school's targets come from its profile
    sc::Vec3 position{0.0f};
    sc::Vec2 area{6.0f, 4.0f};
    int count = 0;  // 0 keeps the profile's count
    std::vector<sc::Vec3> path;  // empty: the school stays where it is placed
    float onePointMoveDuration = 1.0f;
  };

  // Faults of the data are logged.
  static void Register(sc::World& world, const sc::AssetDatabase& assets);

  static FlockPlacement ReadPlacement(sc::FieldReader& entry, bool isRubbish, std::vector<sc::AssetProblem>& problems);
  // The distinct fish kinds the placed schools ask for, in target order (rubbish aside).
  static std::vector<std::string> FishTargetKinds(const sc::AssetDatabase& assets,
                                                  const std::vector<FlockPlacement>& flocks);
};

// `shoalcast validate`: every level reads cleanly and offers at most eighteen targets, with one
// scale per fish position; every placement names a school profile or a rubbish template; the
// flock paths of generated levels name levels; the island a level names for the saga map exists.
void validateLevelTemplates(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace Brindle::Gameplay

#pragma once
// One school type, read from assets/schools/<Name>.json:
//   {"fishesCount": 24, "look": {"shape": "Round", "color": [1, 0.5, 0.2, 1]},
//    "shadowCasting": true, "receiveShadows": true,
//    "fishDatas": [{"targetSphereController": "Clownfish", "targetAmount": 3,
//                   "percentageFromFlockAmount": 1}]}
// "look" gives the mesh and material of the instanced drawing. Each fish type names the template
// of its catchable object; that template's object name is the type's key in all catch
// bookkeeping.

#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace FishFlock {

struct FishVisualData {
  std::string targetSphereController;
  int targetAmount = 0;
  // This type's share of the school; shares need not sum to 1.
  float percentageFromFlockAmount = 1.0f;
  // Set to 0 every time the school is built.
  int catchedAmount = 0;
};

struct FlockGfxProfile {
  static constexpr std::string_view kKind = "schools";
  // What the instanced fish material draws with.
  static constexpr std::string_view kInstancedShader = "Instanced/Fish";

  std::string assetName;
  std::shared_ptr<sc::Mesh> mesh;
  std::shared_ptr<sc::Material> material;
  bool shadowCasting = true;
  bool receiveShadows = true;
  int fishesCount = 30;
  std::vector<FishVisualData> fishDatas;

  // A fresh profile (each school owns its copy). Faults go to problems; an unknown name gives null.
  static std::shared_ptr<FlockGfxProfile> Load(const sc::AssetDatabase& assets, std::string_view name,
                                               std::vector<sc::AssetProblem>& problems);
  // As above; faults are logged.
  static std::shared_ptr<FlockGfxProfile> Load(const sc::AssetDatabase& assets, std::string_view name);

  // How a school of schoolSize fish is handed out among fishDatas, in list order by a running
  // boundary: type 0 until fish k passes share0 / sum * n, then the next type, and so on. The
  // last type takes what is left, so the counts always add up to schoolSize.
  std::vector<int> FishOfEachType(int schoolSize) const;
};

// `shoalcast validate`: every profile reads cleanly and has at least one fish type, each naming a
// species (whose catchable template carries the species' name).
void validateSchoolProfiles(const sc::AssetDatabase& assets, std::vector<sc::AssetProblem>& problems);

}  // namespace FishFlock

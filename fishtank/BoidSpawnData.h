#pragma once
// How a species is spawned in the tank: the template of one swimming fish, how it steers, and the
// most fish of it the tank ever holds (also its weight when the capacity is shared out). Read
// from the "tank" object of the species asset:
//   "tank": {"maxPerTank": 8, "boids": {...BoidSettings...}}
// The template is the species' own swimming fish, "TankFish/<species>".

#include "fishtank/boids/BoidSettings.h"

#include <string>
#include <string_view>

namespace Kestrel::FishTank {

struct BoidSpawnData {
  static constexpr std::string_view kTemplatePrefix = "TankFish/";

  std::string m_Prefab;
  BoidSettings m_Settings;
  int m_MaxPerTank = 5;

  static BoidSpawnData Read(std::string_view species, sc::FieldReader& reader, std::vector<sc::AssetProblem>& problems);
};

}  // namespace Kestrel::FishTank
